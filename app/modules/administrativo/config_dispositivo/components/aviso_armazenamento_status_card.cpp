/*
 * Builds the low-storage card and decides when it is due. The constructor lays out icon, texts and
 * close button, and leaves the usage line blank until a percentage is set. Showing and hiding are
 * left to the owner, which asks the static check and receives the close click through its
 * callback.
 */
#include "app/modules/administrativo/config_dispositivo/components/aviso_armazenamento_status_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

AvisoArmazenamentoStatusCard::AvisoArmazenamentoStatusCard(std::function<void()> fechar, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("AvisoArmazenamentoStatusCard"));
    const QColor erro = AppTheme::error();
    // The selector names this object because QLabel is itself a QFrame: a plain QFrame rule would
    // draw the border around the labels too. It must match the object name set above.
    setStyleSheet(QStringLiteral("QFrame#AvisoArmazenamentoStatusCard { background: rgba(%1, %2, %3, 24); border: 1px solid %4; "
                                 "border-radius: 10px; }")
                      .arg(erro.red())
                      .arg(erro.green())
                      .arg(erro.blue())
                      .arg(erro.name()));
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(12, 10, 8, 10);
    auto* icone = new QLabel;
    icone->setPixmap(AppIcons::warningRounded(28, erro));
    linha->addWidget(icone, 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Armazenamento quase cheio"));
    titulo->setFont(AppTheme::current().font(15, QFont::Bold));
    titulo->setStyleSheet(QStringLiteral("color: %1;").arg(erro.name()));
    uso_ = new QLabel;
    uso_->setObjectName(QStringLiteral("Espaço utilizado"));
    uso_->setFont(AppTheme::current().font(13));
    textos->addWidget(titulo);
    textos->addWidget(uso_);
    // The stretch of 1 gives the spare width to the texts, which keeps the close button at the
    // right edge.
    linha->addLayout(textos, 1);
    auto* fecharBotao = new QToolButton;
    fecharBotao->setObjectName(QStringLiteral("Fechar aviso de armazenamento"));
    fecharBotao->setIcon(AppIcons::close(20, AppTheme::onSurface()));
    fecharBotao->setAutoRaise(true);
    // The click only reports to the owner; the card does not hide itself. Calling an empty
    // std::function would throw, hence the test.
    connect(fecharBotao, &QToolButton::clicked, this, [fechar = std::move(fechar)] {
        if (fechar) fechar();
    });
    linha->addWidget(fecharBotao, 0, Qt::AlignTop);
}

void AvisoArmazenamentoStatusCard::setPorcentagemArmazenamento(double porcentagem) {
    // QString::number writes a point whatever the locale, so replacing it gives the Brazilian
    // comma: 96.3712 becomes "96,37".
    uso_->setText(QStringLiteral("Espaço utilizado: ") + QString::number(porcentagem, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) +
                  QStringLiteral("%"));
}

// For 94.996 the product 9499.6 rounds to 9500, which reaches the limit of 95.0 * 100, so the card
// is due. For 94.994 it rounds to 9499 and is not.
bool AvisoArmazenamentoStatusCard::deveExibir(double porcentagem) {
    // Compared as the two decimals shown, so the card never reads "95,00%" while hidden nor
    // appears for a share the card itself would print as 94,99%.
    return std::round(porcentagem * 100) >= kLimite * 100;
}
