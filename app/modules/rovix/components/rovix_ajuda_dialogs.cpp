#include "app/modules/rovix/components/rovix_ajuda_dialogs.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "app/shared/components/dialogs/ajuda_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/theme/app_theme.h"

namespace rovix_ajuda_dialogs {

using Item = std::pair<QString, QString>;

QLabel* rotulo(const QString& texto, int tamanho, int peso = QFont::Normal) {
    auto* label = new QLabel(texto);
    label->setWordWrap(true);
    label->setFont(AppTheme::current().font(tamanho, peso));
    return label;
}

// The title, the text and each item as a title over its subtitle, a divider between items.
void mostrar(QWidget* context, const QString& titulo, const QString& texto, const std::vector<Item>& itens) {
    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(8);
    QLabel* cabecalho = rotulo(titulo, 18, QFont::DemiBold);
    cabecalho->setObjectName(QStringLiteral("Titulo ajuda"));
    cabecalho->setAlignment(Qt::AlignHCenter);
    coluna->addWidget(cabecalho);
    coluna->addWidget(rotulo(texto, 14));
    for (std::size_t i = 0; i < itens.size(); ++i) {
        if (i > 0) {
            auto* divisor = new QFrame;
            divisor->setFrameShape(QFrame::HLine);
            coluna->addWidget(divisor);
        }
        coluna->addWidget(rotulo(itens[i].first, 15, QFont::DemiBold));
        coluna->addWidget(rotulo(itens[i].second, 13));
    }
    DialogRoute::showCard(context, new AjudaDialog(conteudo));
}

}  // namespace rovix_ajuda_dialogs

namespace RovixAjudaDialogs {

void rovix(QWidget* context) {
    rovix_ajuda_dialogs::mostrar(
        context, QStringLiteral("Rovix"),
        QStringLiteral("O Rovix é um aplicativo auxiliar que disponibiliza ao entregador informações sobre os pedidos e clientes."),
        {{QStringLiteral("Recebimento e entrega de pedidos"),
          QStringLiteral("Permite ao entregador receber pedidos e marcá-los como entregue.")},
         {QStringLiteral("Visualização do pedido e rota de entrega"),
          QStringLiteral("Permite ao entregador visualizar detalhes do pedido e planejar melhor sua rota de entrega.\n"
                         "Permite ao cliente acompanhar a localização do entregador em tempo real diretamente pelo "
                         "Catálogo Online e/ou Whatsapp.")}});
}

void chaveApi(QWidget* context) {
    rovix_ajuda_dialogs::mostrar(
        context, QStringLiteral("Acompanhamento da entrega"),
        QStringLiteral("Permite ao cliente acompanhar a localização do entregador em tempo real diretamente pelo Catálogo "
                       "Online e/ou WhatsApp."),
        {{QStringLiteral("Chave de API do Google Maps válida"),
          QStringLiteral("É necessária para viabilizar o acompanhamento de entrega em tempo real.")},
         {QStringLiteral("Catálogo Online habilitado"),
          QStringLiteral("O acompanhamento do entregador pelo cliente está disponível apenas para consumidores do "
                         "Catálogo Online.")}});
}

}  // namespace RovixAjudaDialogs
