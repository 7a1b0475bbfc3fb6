#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPointer>

namespace forms::detail {

// A frame whose line runs through the middle of an empty caption strip, so the strip above it
// shows only what lies behind.
class FrameBox : public QGroupBox {
public:
    explicit FrameBox(QWidget* parent);
    int CaptionStrip() const;
    // Where the focus goes when given to the frame: its options' tab stop, if one is shown.
    QWidget* TabStop();

    // The label that names the frame (its question's prompt), if any.
    QPointer<QLabel> prompt;

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace forms::detail
