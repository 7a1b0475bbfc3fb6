#pragma once

#include <QRadioButton>

#include <functional>
#include <vector>

namespace forms::detail {

// An option button: its whole row is the hit area, the options of one parent exclude each other,
// and arrow keys move the focus to the neighbouring options without choosing. The options of one
// parent are one tab stop, the one last focused (at first the topmost).
class OptionButton : public QRadioButton {
public:
    explicit OptionButton(QWidget* parent);
    // Clears the check in code, running nothing.
    void Uncheck();
    // The visible options of this one's parent, top to bottom.
    std::vector<OptionButton*> Siblings() const;
    // Makes this option its parent's tab stop.
    void TakeTabStop();

    // Runs once the option is checked and has said so to screen readers.
    std::function<void()> chosen;
    // While `chosen` runs: whether the pointer made the choice, not a key.
    bool ByPointer() const { return releasing_; }

protected:
    bool event(QEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void nextCheckState() override;

private:
    bool became_checked_ = false;
    bool releasing_ = false;
};

}  // namespace forms::detail
