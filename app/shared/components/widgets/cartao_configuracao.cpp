#include "app/shared/components/widgets/cartao_configuracao.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/shared/components/theme/app_theme.h"

namespace CartaoConfiguracao {

QFrame* cartao(const QList<QWidget*>& filhos) {
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("CartaoConfiguracao"));
    frame->setStyleSheet(QStringLiteral("#CartaoConfiguracao { background: %1; border: 1px solid %2; border-radius: 8px; }")
                             .arg(AppTheme::surface().name(), AppTheme::lightGrey().name()));
    auto* coluna = new QVBoxLayout(frame);
    coluna->setContentsMargins(16, 12, 16, 16);
    coluna->setSpacing(8);
    for (QWidget* filho : filhos) coluna->addWidget(filho);
    return frame;
}

QWidget* coluna(const QList<QWidget*>& cartoes) {
    auto* faixa = new QWidget;
    auto* linha = new QHBoxLayout(faixa);
    linha->setContentsMargins(0, 0, 0, 0);
    auto* centro = new QWidget;
    centro->setMaximumWidth(800);
    centro->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* pilha = new QVBoxLayout(centro);
    pilha->setContentsMargins(0, 0, 0, 0);
    pilha->setSpacing(16);
    for (QWidget* cartao : cartoes) pilha->addWidget(cartao);
    linha->addStretch();
    linha->addWidget(centro, 1);
    linha->addStretch();
    return faixa;
}

QCheckBox* opcao(const QString& titulo, int tamanho) {
    auto* caixa = new QCheckBox(titulo);
    caixa->setObjectName(titulo);
    caixa->setFont(AppTheme::current().font(tamanho, QFont::Medium));
    return caixa;
}

QLabel* texto(const QString& conteudo, int tamanho, int peso) {
    auto* label = new QLabel(conteudo);
    label->setWordWrap(true);
    label->setFont(AppTheme::current().font(tamanho, peso));
    return label;
}

}  // namespace CartaoConfiguracao
