#pragma once

#include "screens/sheet/form.h"

namespace Unit1 {

using forms::TObject;

// The main window: eight questions on the safety rules of the computer class, on one scrolling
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
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
};

extern TForm1* Form1;

}  // namespace Unit1
