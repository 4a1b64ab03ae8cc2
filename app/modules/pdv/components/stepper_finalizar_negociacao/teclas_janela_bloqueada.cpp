#include "app/modules/pdv/components/stepper_finalizar_negociacao/teclas_janela_bloqueada.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

#ifdef Q_OS_LINUX
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>

namespace teclas_janela_bloqueada {

// The key Qt makes of a typed character: its upper case for a letter, the character otherwise;
// none for what prints nothing.
std::optional<TeclasJanelaBloqueada::Tecla> teclaDoCaractere(char32_t caractere, Qt::KeyboardModifiers modificadores) {
    switch (caractere) {
        case U'\r': return TeclasJanelaBloqueada::Tecla{Qt::Key_Return, modificadores, QStringLiteral("\r")};
        case U'\b': return TeclasJanelaBloqueada::Tecla{Qt::Key_Backspace, modificadores, QStringLiteral("\b")};
        default: break;
    }
    if (caractere > 0xFFFF) return std::nullopt;
    const QChar letra(static_cast<char16_t>(caractere));
    if (!letra.isPrint()) return std::nullopt;
    return TeclasJanelaBloqueada::Tecla{static_cast<int>(letra.toUpper().unicode()), modificadores, QString(letra)};
}

bool tecladoNumerico(std::uint32_t simbolo) { return simbolo >= XKB_KEY_KP_Space && simbolo <= XKB_KEY_KP_Equal; }

// The mapping the X server holds now; none when the application does not run on X.
std::optional<TeclasJanelaBloqueada::MapaX11> mapaDoServidor() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* conexao = x11 ? x11->connection() : nullptr;
    if (!conexao) return std::nullopt;
    const xcb_setup_t* setup = xcb_get_setup(conexao);
    const std::uint8_t primeira = setup->min_keycode;
    xcb_get_keyboard_mapping_reply_t* teclado = xcb_get_keyboard_mapping_reply(
        conexao, xcb_get_keyboard_mapping(conexao, primeira, setup->max_keycode - primeira + 1), nullptr);
    if (!teclado) return std::nullopt;
    const xcb_keysym_t* inicio = xcb_get_keyboard_mapping_keysyms(teclado);
    const QList<std::uint32_t> simbolos(inicio, inicio + xcb_get_keyboard_mapping_keysyms_length(teclado));
    const std::uint8_t porTecla = teclado->keysyms_per_keycode;
    std::free(teclado);
    // Which of the eight modifier bits Num Lock sets is the server's choice.
    std::uint16_t numLock = 0;
    if (xcb_get_modifier_mapping_reply_t* modificadores =
            xcb_get_modifier_mapping_reply(conexao, xcb_get_modifier_mapping(conexao), nullptr)) {
        const xcb_keycode_t* teclas = xcb_get_modifier_mapping_keycodes(modificadores);
        const int porModificador = modificadores->keycodes_per_modifier;
        for (int bit = 0; bit < 8; ++bit) {
            for (int i = 0; i < porModificador; ++i) {
                const xcb_keycode_t codigo = teclas[bit * porModificador + i];
                if (codigo < primeira) continue;
                const qsizetype base = qsizetype(codigo - primeira) * porTecla;
                for (int nivel = 0; nivel < porTecla && base + nivel < simbolos.size(); ++nivel) {
                    if (simbolos.at(base + nivel) == XKB_KEY_Num_Lock) numLock |= std::uint16_t(1u << bit);
                }
            }
        }
        std::free(modificadores);
    }
    return TeclasJanelaBloqueada::MapaX11(primeira, porTecla, simbolos, numLock);
}

}  // namespace teclas_janela_bloqueada

TeclasJanelaBloqueada::MapaX11::MapaX11(std::uint8_t primeira, std::uint8_t porTecla, QList<std::uint32_t> simbolos,
                                        std::uint16_t numLock)
    : primeira_(primeira), porTecla_(porTecla), simbolos_(std::move(simbolos)), numLock_(numLock) {}

// The core protocol's reading: two keysyms per group, the first two groups, Num Lock for the
// keypad.
std::uint32_t TeclasJanelaBloqueada::MapaX11::simbolo(std::uint8_t keycode, std::uint16_t estado) const {
    const qsizetype base = qsizetype(keycode - primeira_) * porTecla_;
    if (keycode < primeira_ || base + porTecla_ > simbolos_.size()) return XKB_KEY_NoSymbol;
    // AltGr's level or a third layout would be read as the key's plain character here, and a
    // wrong character in the next sale is worse than none.
    constexpr std::uint16_t lidos =
        XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_LOCK | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
    int grupo = (estado >> 13) & 3;
    if ((estado & 0xFF & ~(lidos | numLock_)) != 0 || grupo > 1) return XKB_KEY_NoSymbol;
    const auto em = [&](int i) { return i < porTecla_ ? simbolos_.at(base + i) : std::uint32_t(XKB_KEY_NoSymbol); };
    if (grupo == 1 && em(2) == XKB_KEY_NoSymbol && em(3) == XKB_KEY_NoSymbol) grupo = 0;
    std::uint32_t primeiro = em(2 * grupo);
    std::uint32_t segundo = em(2 * grupo + 1);
    if (segundo == XKB_KEY_NoSymbol) {
        // A letter listed once stands for both its cases.
        segundo = xkb_keysym_to_upper(primeiro);
        if (segundo != primeiro) primeiro = xkb_keysym_to_lower(primeiro);
    }
    const bool shift = estado & XCB_MOD_MASK_SHIFT;
    const bool lock = estado & XCB_MOD_MASK_LOCK;
    if ((estado & numLock_) && teclas_janela_bloqueada::tecladoNumerico(segundo)) return shift ? primeiro : segundo;
    // Caps Lock turns a letter's case over, Shift's too, and leaves other keys alone, as the
    // keyboard extension reads the usual layouts.
    const bool letra = primeiro != segundo && xkb_keysym_to_upper(primeiro) == segundo;
    return shift != (lock && letra) ? segundo : primeiro;
}

std::optional<TeclasJanelaBloqueada::Tecla> TeclasJanelaBloqueada::MapaX11::tecla(std::uint8_t keycode,
                                                                                 std::uint16_t estado) const {
    const std::uint32_t simbolo = this->simbolo(keycode, estado);
    Qt::KeyboardModifiers modificadores;
    if (estado & XCB_MOD_MASK_SHIFT) modificadores |= Qt::ShiftModifier;
    if (estado & XCB_MOD_MASK_CONTROL) modificadores |= Qt::ControlModifier;
    if (estado & XCB_MOD_MASK_1) modificadores |= Qt::AltModifier;
    if (estado & XCB_MOD_MASK_4) modificadores |= Qt::MetaModifier;
    if (teclas_janela_bloqueada::tecladoNumerico(simbolo)) modificadores |= Qt::KeypadModifier;
    if (simbolo == XKB_KEY_KP_Enter) return Tecla{Qt::Key_Enter, modificadores, QStringLiteral("\r")};
    return teclas_janela_bloqueada::teclaDoCaractere(xkb_keysym_to_utf32(simbolo), modificadores);
}
#endif

TeclasJanelaBloqueada::TeclasJanelaBloqueada(QWidget* bloqueada, std::function<void(const QKeyEvent&)> reter,
                                             std::optional<MapaX11> mapa)
    : bloqueada_(bloqueada), reter_(std::move(reter)), mapa_(std::move(mapa)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool TeclasJanelaBloqueada::enderecadaABloqueada(WId janela) const {
    const QWindow* alvo = bloqueada_ ? bloqueada_->windowHandle() : nullptr;
    if (!alvo) return false;
    for (QWindow* window : QGuiApplication::allWindows()) {
        // Asking a window without its platform window for its id would make one.
        if (!window->handle() || window->winId() != janela) continue;
        while (window->parent()) window = window->parent();
        return window == alvo;
    }
    return false;
}

bool TeclasJanelaBloqueada::nativeEventFilter([[maybe_unused]] const QByteArray& eventType,
                                              [[maybe_unused]] void* message, qintptr*) {
#ifdef Q_OS_LINUX
    if (eventType == "xcb_generic_event_t") {
        const auto* evento = static_cast<const xcb_generic_event_t*>(message);
        const int tipo = evento->response_type & ~0x80;
        // A key remapped while the dialog is up (a layout switched, a tool typing a character
        // the layout lacks) would otherwise be read as it was.
        if (tipo == XCB_MAPPING_NOTIFY) mapa_.reset();
        if (tipo != XCB_KEY_PRESS) return false;
        const auto* press = static_cast<const xcb_key_press_event_t*>(message);
        if (!enderecadaABloqueada(press->event)) return false;
        if (!mapa_) mapa_ = teclas_janela_bloqueada::mapaDoServidor();
        if (const std::optional<Tecla> tecla = mapa_ ? mapa_->tecla(press->detail, press->state) : std::nullopt) {
            reter_(QKeyEvent(QEvent::KeyPress, tecla->key, tecla->modifiers, tecla->text));
        }
        return true;
    }
#endif
    return false;
}
