#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "forms/detail/accessibility.h"
#include "forms/detail/contrast.h"
#include "forms/detail/font_config.h"
#include "forms/detail/program_icon.h"
#include "forms/detail/qt.h"
#include "forms/detail/start_conditions.h"
#include "forms/detail/start_failure.h"
#include "forms/forms.h"
#include "forms/metrics.h"

namespace forms {

namespace {

// One look on every desktop: Fusion with the designed scroll-bar width and tab padding.
class LayerStyle : public QProxyStyle {
public:
    LayerStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_ScrollBarExtent) return metrics::kScrollBarWidth;
        if (metric == PM_TabBarTabHSpace) return metrics::kTabPadding;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // Fusion draws a faint focus frame, and only after a key moved the focus; the layer draws
    // its own wherever a control has the focus.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (const auto& look = detail::HighContrast();
            look && DrawInContrast(element, option, painter, *look))
            return;
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QColor behind = widget ? widget->palette().color(widget->backgroundRole())
                                     : option->palette.color(QPalette::Window);
        const int w = metrics::kFocusMarkWidth;
        if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
            // Around the words as drawn, whatever rectangle the style offers, a pixel clear of
            // their smoothed edges. Where the words run out of the option, so does the mark; an
            // option's row may be too low for a frame clear of them: the mark's sides alone then.
            QStyleOptionButton words;
            words.initFrom(radio);
            words.text = radio->text();
            const QRect contents = subElementRect(SE_RadioButtonContents, &words, widget);
            const QFontMetrics fm = widget->fontMetrics();
            const QRect text = QStyle::alignedRect(
                Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter,
                QSize(fm.horizontalAdvance(radio->text()), fm.height()), contents);
            const int m = w + 2;
            QRect r = text.adjusted(-m, -m, m, m);
            if (r.right() >= widget->width() - 1 - w) r.setRight(widget->width() - 1 + w);
            const bool low = r.top() < 0 || r.bottom() >= widget->height();
            // Short of a low row's ends, where the next row's letters may reach.
            if (low) r = QRect(r.x(), w + 1, r.width(), widget->height() - 2 * (w + 1));
            DrawFocusMark(*painter, r, behind, !low);
            return;
        }
        DrawFocusMark(*painter, option->rect.intersected(widget ? widget->rect() : option->rect),
                      behind);
    }

    // Buttons and tabs get the mark inside their face.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (!(option->state & State_HasFocus)) return;
        if (element == CE_PushButton) {
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            const QColor face = option->palette.color(QPalette::Button);
            const QRect inner =
                option->rect.adjusted(kMarkInset, kMarkInset, -kMarkInset, -kMarkInset);
            if (!button || MarkFitsInside(*button, widget)) {
                DrawFocusMark(*painter, inner, face);
            } else {
                // Too low a face for a frame clear of the text: brackets, their arms short of it.
                const QRect words = QStyle::itemTextRect(option->fontMetrics, option->rect,
                                                         Qt::AlignCenter, true, button->text);
                DrawFocusBrackets(*painter, inner, words, face);
            }
        } else if (element == CE_TabBarTab) {
            DrawFocusMark(*painter, option->rect.adjusted(1, 2, -1, -1),
                          option->palette.color(QPalette::Window));
        }
    }

    // The menu bar's overflow arrow, drawn rather than read from an image file: loading that
    // image would bring the image plugins into every start.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon != SP_ToolBarHorizontalExtensionButton &&
            icon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        QPixmap chevrons(8, 8);
        chevrons.fill(Qt::transparent);
        QPainter p(&chevrons);
        p.setPen(Qt::black);
        for (int x : {0, 4}) {
            p.drawLine(x, 1, x + 2, 4);
            p.drawLine(x + 2, 4, x, 7);
        }
        p.end();
        if (icon == SP_ToolBarVerticalExtensionButton)
            chevrons = chevrons.transformed(QTransform().rotate(90));
        return QIcon(chevrons);
    }

private:
    // Fusion shades circles and button faces from the palette: in high contrast, which has two
    // colours only, the layer draws them itself, ring and dot, frame and face.
    static bool DrawInContrast(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                               const detail::Contrast& look) {
        if (element == PE_IndicatorRadioButton) {
            const QRectF r = QRectF(option->rect).adjusted(1, 1, -1, -1);
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(QPen(look.text, 2));
            p->setBrush(look.window);
            p->drawEllipse(r);
            if (option->state & State_On) {
                p->setPen(Qt::NoPen);
                p->setBrush(look.text);
                const qreal d = r.width() / 4;
                p->drawEllipse(r.adjusted(d, d, -d, -d));
            }
            p->restore();
            return true;
        }
        if (element == PE_PanelButtonCommand) {
            p->save();
            p->fillRect(option->rect, look.window);
            p->setPen(look.text);
            p->setBrush(Qt::NoBrush);
            p->drawRect(option->rect.adjusted(0, 0, -1, -1));
            p->restore();
            return true;
        }
        return false;
    }

    static constexpr int kMarkInset = 3;

    // Whether a button's face holds the mark 1 px clear of its text, whose smoothed edges reach a
    // pixel beyond the font's extent.
    static bool MarkFitsInside(const QStyleOptionButton& button, const QWidget* widget) {
        const QFontMetrics& fm = button.fontMetrics;
        const int room = 2 * (kMarkInset + metrics::kFocusMarkWidth + 1) + 2;
        const int width = widget ? widget->width() : button.rect.width();
        return fm.height() + room <= button.rect.height() &&
               fm.horizontalAdvance(button.text) + room <= width;
    }

    static void DrawFocusBrackets(QPainter& p, const QRect& r, const QRect& words,
                                  const QColor& behind) {
        const int w = metrics::kFocusMarkWidth;
        DrawFocusMark(p, r, behind, false);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(MarkColour(behind));
        const int left_end = std::min(r.right(), words.left() - 3);
        const int right_start = std::max(r.left(), words.right() + 3);
        for (int y : {r.y(), r.bottom() - w + 1}) {
            if (left_end > r.x()) p.drawRect(r.x(), y, left_end - r.x(), w);
            if (right_start < r.right()) p.drawRect(right_start, y, r.right() - right_start + 1, w);
        }
        p.restore();
    }

    static QColor MarkColour(const QColor& behind) {
        if (const auto& look = detail::HighContrast()) return look->text;
        return behind.lightnessF() > 0.4 ? Qt::black : Qt::white;
    }

    // A solid frame 2 px wide, black or white, whichever stands out more from what lies behind;
    // in high contrast the text colour.
    static void DrawFocusMark(QPainter& p, const QRect& r, const QColor& behind,
                              bool top_and_bottom = true) {
        const int w = metrics::kFocusMarkWidth;
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(MarkColour(behind));
        if (top_and_bottom) {
            p.drawRect(r.x(), r.y(), r.width(), w);
            p.drawRect(r.x(), r.bottom() - w + 1, r.width(), w);
        }
        p.drawRect(r.x(), r.y(), w, r.height());
        p.drawRect(r.right() - w + 1, r.y(), w, r.height());
        p.restore();
    }
};

// Every role in one of the two colours, disabled ones too, so nothing is drawn between them.
QPalette ContrastPalette(const detail::Contrast& look) {
    QPalette p;
    for (auto role :
         {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
          QPalette::ToolTipBase, QPalette::Light, QPalette::Midlight, QPalette::HighlightedText})
        p.setColor(QPalette::All, role, look.window);
    for (auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
          QPalette::BrightText, QPalette::PlaceholderText, QPalette::Highlight, QPalette::Link,
          QPalette::LinkVisited, QPalette::Dark, QPalette::Mid, QPalette::Shadow})
        p.setColor(QPalette::All, role, look.text);
    return p;
}

QPalette LayerPalette(QStyle* style) {
    if (const auto& look = detail::HighContrast()) return ContrastPalette(*look);
    QPalette p = style->standardPalette();
    const QColor face = detail::ToQColor(clBtnFace);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::WindowText, detail::ToQColor(clWindowText));
    p.setColor(QPalette::ButtonText, detail::ToQColor(clWindowText));
    return p;
}

TApplication the_application;

// While the toolkit starts, what it says is held back: without a display it would print several
// lines and abort with a core dump, where a desktop icon should leave one line and exit code 1.
struct StartupMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::string starting_program;
QtMessageHandler handler_before_start = nullptr;
std::vector<StartupMessage> held_messages;

// The cause the toolkit's fatal words hold, on one line: its platform plugin's own words stand in
// for its advice to reinstall, which fixes nothing here.
QString CauseOfFailure(const std::vector<StartupMessage>& held, const QString& fatal) {
    static const QRegularExpression missing(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression unloadable(
        QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression available(
        QStringLiteral("Available platform plugins are: ([^\n]*?)\\.?\\s*$"));
    QStringList lines;
    for (const StartupMessage& m : held) lines << m.text.split(QLatin1Char('\n'));
    lines << fatal.split(QLatin1Char('\n'));
    const QString installed = available.match(fatal).captured(1);
    for (int i = 0; i < lines.size(); ++i) {
        if (const QRegularExpressionMatch m = missing.match(lines[i]); m.hasMatch()) {
            QString why =
                QStringLiteral("Qt's platform plugin \"%1\" is not installed").arg(m.captured(1));
            if (qEnvironmentVariable("QT_QPA_PLATFORM") == m.captured(1))
                why += QStringLiteral(" (QT_QPA_PLATFORM asks for it)");
            if (!installed.isEmpty()) why += QStringLiteral("; installed are: ") + installed;
            return why;
        }
        if (const QRegularExpressionMatch m = unloadable.match(lines[i]); m.hasMatch()) {
            QString why =
                QStringLiteral("Qt's platform plugin \"%1\" is installed but does not start")
                    .arg(m.captured(1));
            // What the plugin said as it failed comes before.
            for (int j = i - 1; j >= 0; --j) {
                if (!lines[j].trimmed().isEmpty()) {
                    why += QStringLiteral(": ") + lines[j].trimmed();
                    break;
                }
            }
            return why;
        }
    }
    for (const QString& line : lines) {
        const QString words = line.trimmed();
        if (!words.isEmpty() && !words.contains(QLatin1String("einstall"))) return words;
    }
    return QStringLiteral("the toolkit (Qt) could not start");
}

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        if (!detail::IsStartupNoise(text)) held_messages.push_back({type, context.category, text});
        return;
    }
    bool no_display = false;
    QString said;
    for (const StartupMessage& m : held_messages) {
        no_display = no_display || m.text.contains(QLatin1String("connect to display"));
        said += m.text + QLatin1Char('\n');
    }
    const std::string cause = detail::ExplainStartFailure(said + text);
    std::string line = starting_program;
    if (!cause.empty()) {  // rather than the toolkit's advice to reinstall
        line += ": cannot start: " + cause;
    } else if (no_display) {
        line +=
            ": cannot open its window: no display to show it on (is DISPLAY set and the "
            "display server running?)";
    } else {
        line += ": cannot start: " + CauseOfFailure(held_messages, text).toStdString();
    }
    detail::SayAtStart(line, true);
    std::_Exit(1);
}

// Scales the toolkit takes as given: 0, nan or inf leave it without a window, a negative one with
// a window of one pixel, a huge one drawing a window no screen holds for good.
void LeaveOutOutlandishScales(std::string_view program) {
    struct Range {
        const char* variable;
        double low, high;
        const char* what;
    };
    for (const Range& r : {Range{"QT_SCALE_FACTOR", 0.5, 8, "a scale factor"},
                           Range{"QT_FONT_DPI", 48, 960, "a font DPI"}}) {
        const QByteArray value = qgetenv(r.variable).trimmed();
        if (value.isEmpty()) continue;
        bool ok = false;
        const double v = value.toDouble(&ok);
        if (ok && std::isfinite(v) && v >= r.low && v <= r.high) continue;
        std::fprintf(stderr, "%.*s: %s=%.40s is ignored: %s lies between %g and %g\n",
                     int(program.size()), program.data(), r.variable, value.constData(), r.what,
                     r.low, r.high);
        std::fflush(stderr);
        qunsetenv(r.variable);
    }
}

std::unique_ptr<QApplication> StartToolkit(int& argc, char** argv) {
    starting_program = argv[0];
    handler_before_start = qInstallMessageHandler(HoldStartupMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(handler_before_start);
    for (const StartupMessage& m : std::exchange(held_messages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    return app;
}

}  // namespace

namespace detail {
void UseLook(std::optional<Contrast> look) {
    SetHighContrast(std::move(look));
    // Without the toolkit running, its next start takes the palette.
    if (QApplication::instance()) QApplication::setPalette(LayerPalette(QApplication::style()));
}
}  // namespace detail

TApplication* Application = &the_application;

TApplication::~TApplication() {
    forms_.clear();
    // Qt's own globals may already be gone when statics are destroyed; the process is ending, so
    // the toolkit is left to the operating system rather than torn down here.
    (void)qt_.release();
}

void TApplication::Initialize(std::string_view program_name) {
    if (!QApplication::instance()) {
        // The toolkit gets a fixed command line, the program's name alone: nothing the program is
        // started with (-platform, -style, ...) reaches it; the name becomes both parts of
        // WM_CLASS. Desktop themes do not restyle the windows.
        static std::string name;
        name = program_name;
        static int argc = 1;
        static char* argv[] = {name.data(), nullptr};
        QGuiApplication::setDesktopSettingsAware(false);
        // A platform theme plugin (gtk3, qt6ct, a desktop's own) would give the widgets its
        // palettes, fonts and icons class by class, past the layer's palette: a dark one draws
        // every open option as if chosen. Without the variable Qt takes its plain built-in theme.
        qunsetenv("QT_QPA_PLATFORMTHEME");
        // Without a session bus (a bare X session) libdbus would launch one through dbus-x11,
        // which outlives the program and writes into the home folder; with no session bus there
        // is no screen reader to talk to either.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("disabled:"));
        // Whole-number scaling: a desktop's font DPI (MATE sets 100) or a fractional screen
        // factor would resample every designed window, text and photograph. A factor the user
        // sets (QT_SCALE_FACTOR) still applies as given, and so does the policy's variable.
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::Round);
        // The limits first: reading the fonts already takes more stack than some leave.
        const detail::StartConditions conditions = detail::PrepareForToolkit(program_name);
        LeaveOutOutlandishScales(program_name);
        detail::UseDesignedFonts();
        qt_ = StartToolkit(argc, argv);
        detail::AdaptToolkit(program_name, conditions);
        // Nothing but this preference is read from the desktop: its palette and theme stay out,
        // as a dark theme would draw open options as chosen.
        if (!detail::LookChosen()) detail::SetHighContrast(detail::DesktopContrast());
    }
    const QString name = detail::ToQString(program_name);
    QCoreApplication::setApplicationName(name);
    QGuiApplication::setDesktopFileName(name);
    QApplication::setStyle(new LayerStyle);
    detail::UseLook(detail::HighContrast());
    QApplication::setFont(detail::ToQFont(TFont{}));
    QApplication::setQuitOnLastWindowClosed(false);
    detail::InstallAccessibility();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    if (!main_form_) {
        main_form_ = form.get();
        main_form_->is_main_ = true;
    } else {
        form->owner_ = main_form_;
    }
    forms_.push_back(std::move(form));
}

void TApplication::Run() {
    if (!main_form_) return;
    main_form_->Show();
    detail::EndWhenDestroyedOutside(main_form_->Window());
    QApplication::exec();
    // Every window goes with the main one, an open About box included.
    forms_.clear();
    main_form_ = nullptr;
}

void TApplication::EndToolkit() {
    forms_.clear();
    main_form_ = nullptr;
    qt_.reset();
}

void TApplication::SetIcon(const TGraphic& icon) {
    QIcon qicon = detail::InstalledIcon();
    if (!qicon.isNull()) {
        QApplication::setWindowIcon(qicon);
        return;
    }
    // Whole multiples of the small bitmap, its pixels kept square, so that a desktop under a
    // scale factor shows it sharp rather than blurred.
    const QImage& image = icon.Image();
    for (int factor : {1, 2, 3, 4}) {
        qicon.addPixmap(QPixmap::fromImage(
            image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
    QApplication::setWindowIcon(qicon);
}

}  // namespace forms
