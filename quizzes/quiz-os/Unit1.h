/*
 * Declares the operating system quiz form, whose click methods serve as targets for the
 * name-to-method table in the source file.
 */
#pragma once

#include "screens/tabbed/form.h"

namespace Unit1 {

using forms::TObject;

class TForm1 : public screens::tabbed::TabbedForm {
public:
    TForm1();

    void Button1Click(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);
    void RadioGroup2Click(TObject* Sender);
    void RadioGroup3Click(TObject* Sender);
    void RadioGroup4Click(TObject* Sender);
    void RadioGroup5Click(TObject* Sender);
    void RadioGroup6Click(TObject* Sender);
    void N2Click(TObject* Sender);
    void N3Click(TObject* Sender);
    void N5Click(TObject* Sender);
    void N6Click(TObject* Sender);
    void RadioGroup7Click(TObject* Sender);
    void RadioGroup8Click(TObject* Sender);
    void RadioGroup9Click(TObject* Sender);
    void RadioGroup10Click(TObject* Sender);
};

// Only a declaration; the source file holds the single definition, which starts as null.
extern TForm1* Form1;

}  // namespace Unit1
