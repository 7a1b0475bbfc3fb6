/*
 * Declares the spelling quiz's form, a GradedForm with a click method for each of its 24 option
 * buttons and five menu commands. The methods share one signature, which lets Unit1.cpp keep them
 * in a single table and bind them by control name. A new option or command therefore needs a
 * declaration here as well as a row there.
 */
#pragma once

#include "screens/graded/form.h"

namespace Unit1 {

using forms::TObject;

class TForm1 : public screens::graded::GradedForm {
public:
    TForm1();

    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void RadioButton3Click(TObject* Sender);
    void RadioButton4Click(TObject* Sender);
    void RadioButton5Click(TObject* Sender);
    void RadioButton6Click(TObject* Sender);
    void RadioButton7Click(TObject* Sender);
    void RadioButton8Click(TObject* Sender);
    void RadioButton9Click(TObject* Sender);
    void RadioButton10Click(TObject* Sender);
    void RadioButton11Click(TObject* Sender);
    void RadioButton12Click(TObject* Sender);
    void RadioButton13Click(TObject* Sender);
    void RadioButton14Click(TObject* Sender);
    void RadioButton15Click(TObject* Sender);
    void RadioButton16Click(TObject* Sender);
    void RadioButton17Click(TObject* Sender);
    void RadioButton18Click(TObject* Sender);
    void RadioButton19Click(TObject* Sender);
    void RadioButton20Click(TObject* Sender);
    void RadioButton21Click(TObject* Sender);
    void RadioButton22Click(TObject* Sender);
    void RadioButton23Click(TObject* Sender);
    void RadioButton24Click(TObject* Sender);
    void N2Click(TObject* Sender);
    void N7Click(TObject* Sender);
    void N6Click(TObject* Sender);
    void N3Click(TObject* Sender);
    void N8Click(TObject* Sender);
};

// Defined as null in Unit1.cpp and not set by the constructor, so code that may run early has to
// check it.
extern TForm1* Form1;

}  // namespace Unit1
