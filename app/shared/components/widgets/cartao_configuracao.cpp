#include "app/shared/components/widgets/cartao_configuracao.h"

#include <QCheckBox>
#include <QLabel>

#include "app/shared/components/theme/app_theme.h"

namespace CartaoConfiguracao {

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
