// The desktop's high-contrast preference, as the free desktops publish it to every program
// through the settings portal: GNOME's switch and GTK theme, KDE's colour scheme. No file is
// read; a desktop with no portal, or none that answers within a second, keeps the designed look.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QMap>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include "forms/detail/contrast.h"

namespace forms::detail {

namespace {

using Settings = QMap<QString, QVariantMap>;

constexpr int kPortalAnswerMs = 1000;

// A value may come wrapped in more than one variant, so the loop peels until something else is
// left; a value with no wrapper comes back as it is.
QVariant Unwrapped(QVariant v) {
    while (v.userType() == qMetaTypeId<QDBusVariant>()) v = v.value<QDBusVariant>().variant();
    return v;
}

// Asks for all the namespaces in one blocking call. Each way of failing, from no session bus to an
// answer of another shape, gives an empty map, which DesktopContrast takes as no wish for high
// contrast.
Settings PortalSettings(const QStringList& namespaces) {
    Settings found;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return found;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("ReadAll"));
    call << namespaces;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kPortalAnswerMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return found;
    const QVariant all = reply.arguments().constFirst();
    // A map of maps arrives still undecoded as a QDBusArgument, so its type is checked before the
    // loop below takes it apart.
    if (all.userType() != qMetaTypeId<QDBusArgument>()) return found;
    const QDBusArgument arg = all.value<QDBusArgument>();
    if (arg.currentType() != QDBusArgument::MapType) return found;
    arg.beginMap();
    // The argument is read as a stream: each entry has to be opened, read key first and closed, or
    // the next read starts at the wrong place.
    while (!arg.atEnd()) {
        QString name;
        QVariantMap values;
        arg.beginMapEntry();
        arg >> name >> values;
        arg.endMapEntry();
        // Without this the conversions in DesktopContrast, such as toUInt() and toString(), would
        // meet the wrapper instead of the number or text in it.
        for (auto it = values.begin(); it != values.end(); ++it) it.value() = Unwrapped(it.value());
        found.insert(name, values);
    }
    arg.endMap();
    return found;
}

// Spaces and case do not count, so "High Contrast" matches as "HighContrastInverse" does. The
// removal works on a copy, leaving the caller's string as it was.
bool NamesHighContrast(const QString& theme) {
    return QString(theme)
        .remove(QLatin1Char(' '))
        .contains(QLatin1String("highcontrast"), Qt::CaseInsensitive);
}

// GTK's inverse theme, or a dark variant ("HighContrast:dark").
bool NamesDark(const QString& theme) {
    return theme.contains(QLatin1String("inverse"), Qt::CaseInsensitive) ||
           theme.endsWith(QLatin1String(":dark"), Qt::CaseInsensitive);
}

}  // namespace

std::optional<Contrast> DesktopContrast() {
    bool high = false;
    bool dark = false;
    // A GTK theme given for the session overrides the desktop's.
    const QString gtk_theme = qEnvironmentVariable("GTK_THEME");
    // A high-contrast name here settles both answers and spares the wait for the bus; with another
    // name, or none, the portal is asked.
    if (NamesHighContrast(gtk_theme)) {
        high = true;
        dark = NamesDark(gtk_theme);
    }
    if (!high) {
        const Settings s = PortalSettings({
            QStringLiteral("org.freedesktop.appearance"),
            QStringLiteral("org.gnome.desktop.a11y.interface"),
            QStringLiteral("org.gnome.desktop.interface"),
            QStringLiteral("org.kde.kdeglobals.General"),
            QStringLiteral("org.kde.kdeglobals.Colors:Window"),
        });
        // A namespace or key the portal did not give reads as 0, false or an empty string, so it
        // matches none of the tests below.
        const QVariantMap appearance = s.value(QStringLiteral("org.freedesktop.appearance"));
        const QVariantMap gnome_a11y = s.value(QStringLiteral("org.gnome.desktop.a11y.interface"));
        const QVariantMap gnome = s.value(QStringLiteral("org.gnome.desktop.interface"));
        const QVariantMap kde = s.value(QStringLiteral("org.kde.kdeglobals.General"));
        const QVariantMap kde_window = s.value(QStringLiteral("org.kde.kdeglobals.Colors:Window"));
        const QString theme = gnome.value(QStringLiteral("gtk-theme")).toString();
        const QString scheme = kde.value(QStringLiteral("ColorScheme")).toString();
        // The portal's own key (1: more contrast) where the desktop fills it in.
        high = appearance.value(QStringLiteral("contrast")).toUInt() == 1 ||
               gnome_a11y.value(QStringLiteral("high-contrast")).toBool() ||
               NamesHighContrast(theme) || NamesHighContrast(scheme);
        // 1: the desktop prefers dark.
        dark = appearance.value(QStringLiteral("color-scheme")).toUInt() == 1 || NamesDark(theme);
        const QStringList rgb =
            kde_window.value(QStringLiteral("BackgroundNormal")).toString().split(QLatin1Char(','));
        // A KDE scheme is judged by its window background, which replaces the answer above:
        // "255,255,255" adds up to 765, not below 384, so light; "0,0,0" gives 0, so dark. A
        // missing colour splits into a single empty string, and the earlier answer stands.
        if (NamesHighContrast(scheme) && rgb.size() == 3) {
            dark = rgb[0].toInt() + rgb[1].toInt() + rgb[2].toInt() < 3 * 128;
        }
    }
    // Darkness alone changes nothing: a dark desktop without high contrast keeps the designed
    // look.
    if (!high) return std::nullopt;
    return dark ? kHighContrastInverse : kHighContrast;
}

}  // namespace forms::detail
