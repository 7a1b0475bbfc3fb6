#pragma once

#include "screens/sheet/form.h"

namespace Unit1 {

using forms::TObject;

// The main window: ten questions on information processes and computing basics, on one scrolling
// sheet.
class TForm1 : public screens::sheet::SheetForm {
public:
    TForm1();

    void RadioGroup1Click(TObject* Sender);
    void RadioGroup2Click(TObject* Sender);
    void RadioGroup3Click(TObject* Sender);
    void RadioGroup4Click(TObject* Sender);
    void RadioGroup5Click(TObject* Sender);
    void RadioGroup6Click(TObject* Sender);
    void RadioGroup7Click(TObject* Sender);
    void RadioGroup8Click(TObject* Sender);
    void RadioGroup9Click(TObject* Sender);
    void RadioGroup10Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TForm1* Form1;

}  // namespace Unit1
