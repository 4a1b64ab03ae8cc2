#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QPointer>
#include <Qt>
#include <cstdint>
#include <functional>
#include <optional>
#include <qwindowdefs.h>

#include "app/modules/pdv/components/stepper_finalizar_negociacao/teclas_retidas.h"

class QKeyEvent;
class QWidget;

// The keys the window system still addresses to a window a modal dialog has just blocked:
// until the window manager hands the keyboard to the dialog (a few milliseconds, more on a busy
// machine), key presses go to the window beneath, and Qt drops them unseen, so a scan typed
// right after the dialog opens would lose its first digits. While it lives, each key press the
// X server addresses to `bloqueada` (or to a native window inside it) is taken from Qt, which
// would only have tried that blocked window's shortcuts with it, and what it types (a character,
// Enter, Backspace) is handed to `reter` as the key Qt would have made of it. Releases go on to
// Qt. Other window systems' events are left to Qt.
class TeclasJanelaBloqueada : public QAbstractNativeEventFilter {
public:
    using Tecla = TeclasRetidas::Tecla;

    // The X server's core keyboard mapping, as the core protocol reads a key press with it.
    class MapaX11 {
    public:
        // `simbolos` holds `porTecla` keysyms for each keycode from `primeira` on; `numLock`
        // is the modifier bit the Num Lock key sets.
        MapaX11(std::uint8_t primeira, std::uint8_t porTecla, QList<std::uint32_t> simbolos, std::uint16_t numLock);

        // The key a press of `keycode` types under the modifier and group bits of `estado`;
        // none for a key that types nothing the counter takes, or under AltGr's level or a
        // third or fourth group, which this reading does not tell.
        std::optional<Tecla> tecla(std::uint8_t keycode, std::uint16_t estado) const;

    private:
        std::uint32_t simbolo(std::uint8_t keycode, std::uint16_t estado) const;

        std::uint8_t primeira_;
        std::uint8_t porTecla_;
        QList<std::uint32_t> simbolos_;
        std::uint16_t numLock_;
    };

    // Installed on the application at once, and removed from it when destroyed; `mapa` stands
    // in for the X server's own, read on the first key that needs it and again once the server
    // says it changed.
    TeclasJanelaBloqueada(QWidget* bloqueada, std::function<void(const QKeyEvent&)> reter,
                          std::optional<MapaX11> mapa = std::nullopt);
    TeclasJanelaBloqueada(const TeclasJanelaBloqueada&) = delete;
    TeclasJanelaBloqueada& operator=(const TeclasJanelaBloqueada&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool enderecadaABloqueada(WId janela) const;

    QPointer<QWidget> bloqueada_;
    std::function<void(const QKeyEvent&)> reter_;
    std::optional<MapaX11> mapa_;
};
