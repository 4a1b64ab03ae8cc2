/*
 * Builds a push button whose look and behaviour are fixed at construction from the options. The
 * enabled flag, cursor and click connection are set once, and one style sheet holds the normal,
 * pressed and disabled looks.
 */
#include "app/modules/integracoes/delivery/pages/components/delivery_button_widget.h"

#include <QPalette>

#include "app/shared/components/theme/app_theme.h"

DeliveryButtonWidget::DeliveryButtonWidget(const QString& label, Opcoes opcoes, std::function<void()> acao, QWidget* parent)
    : QPushButton(label, parent) {
    if (!opcoes.key.isEmpty()) setObjectName(opcoes.key);
    setFont(AppTheme::current().font(14, QFont::Medium));
    setCursor(opcoes.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    setEnabled(opcoes.enabled);
    if (opcoes.larguraMinima) setMinimumWidth(*opcoes.larguraMinima);
    setMinimumHeight(40);
    // Taken from the palette before the style sheet is set, so the disabled look follows the theme
    // and not opcoes.texto.
    const QColor desabilitado = palette().color(QPalette::Disabled, QPalette::ButtonText);
    QColor fundoDesabilitado = desabilitado;
    fundoDesabilitado.setAlpha(0x1E);
    // Without a press colour, the fill is darkened by a factor of 1.15.
    const QColor splash = opcoes.splash.value_or(opcoes.fundo.darker(115));
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 4px; padding: 8px 16px; }"
                                 "QPushButton:pressed { background: %3; }"
                                 "QPushButton:disabled { background: %4; color: %5; }")
                      .arg(opcoes.fundo.name(QColor::HexArgb), opcoes.texto.name(QColor::HexArgb), splash.name(QColor::HexArgb),
                           fundoDesabilitado.name(QColor::HexArgb), desabilitado.name(QColor::HexArgb)));
    // An empty std::function throws when called, so it is not connected. The lambda owns the
    // action and drops the checked flag that clicked carries.
    if (acao) connect(this, &QPushButton::clicked, this, [acao = std::move(acao)] { acao(); });
}
