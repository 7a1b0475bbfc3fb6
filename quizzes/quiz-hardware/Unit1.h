/*
 * Declares the main window of the hardware quiz, with one public handler for each control or menu
 * item that can be clicked, so that the handler table can take their addresses.
 */
#pragma once

#include "screens/stepwise/form.h"

namespace Unit1 {

using forms::TObject;

class TForm1 : public screens::stepwise::StepwiseForm {
public:
    TForm1();

    void Label2Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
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
    void N2Click(TObject* Sender);
    void N4Click(TObject* Sender);
    void N5Click(TObject* Sender);
};

// Other quizzes define this same qualified name, so one program can link only one of them.
extern TForm1* Form1;

}  // namespace Unit1
