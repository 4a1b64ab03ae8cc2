/*
 * Builds the filter menu as a single panel of tick boxes and two buttons, and opens it at a given
 * position. The boxes write to a set that starts as a copy of the controller's filter, and a
 * button click is what passes a set back through setFiltro. The controller's filter change signal
 * then does the rest, so the panel never touches the list itself.
 */
#include "app/modules/administrativo/catalogo_online/pages/cupons/components/popup_opcoes_filtro.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "app/modules/administrativo/catalogo_online/pages/cupons/controllers/catalogo_cupom_busca_controller.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"

namespace popup_opcoes_filtro {

QPushButton* botao(const QString& texto, QWidget* parent) {
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(texto);
    b->setProperty("variant", QStringLiteral("text"));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace popup_opcoes_filtro

QList<DefaultPopupMenuItem> PopupOpcoesFiltro::buildMenuItems(CatalogoCupomBuscaController& controller) {
    // Shared ownership lets the boxes and both buttons work on one set, which outlives this
    // function because the lambdas hold it.
    auto selecionados = std::make_shared<std::set<EnumStatusCupom>>(controller.filtroSelecionado());
    // The panel may outlast the controller; this pointer turns null when the controller is
    // destroyed, and each use below checks it.
    QPointer<CatalogoCupomBuscaController> lista(&controller);
    DefaultPopupMenuItem painel;
    painel.enabled = false;
    painel.content = [selecionados, lista] {
        auto* conteudo = new QWidget;
        conteudo->setObjectName(QStringLiteral("PopupOpcoesFiltro"));
        conteudo->setMinimumWidth(240);
        auto* coluna = new QVBoxLayout(conteudo);
        coluna->setContentsMargins(0, 4, 0, 8);
        for (EnumStatusCupom status : {EnumStatusCupom::ativo, EnumStatusCupom::esgotado, EnumStatusCupom::expirado}) {
            const QString nome = EnumStatusCupomHelper::label(status);
            // The count is read when the panel is built, so it does not change while the menu is
            // open; without a controller it shows 0.
            auto* caixa = new QCheckBox(QStringLiteral("%1 (%2)").arg(nome).arg(lista ? lista->qtdFiltrados(status) : 0), conteudo);
            caixa->setObjectName(QStringLiteral("Filtro ") + nome);
            caixa->setMinimumHeight(32);
            // Ticked before the connection below is made, so setting the initial state does not
            // run the handler.
            caixa->setChecked(selecionados->count(status) > 0);
            QObject::connect(caixa, &QCheckBox::toggled, caixa, [selecionados, status](bool marcado) {
                if (marcado) {
                    selecionados->insert(status);
                } else {
                    selecionados->erase(status);
                }
            });
            coluna->addWidget(caixa);
        }
        auto* divisor = new QFrame(conteudo);
        divisor->setFixedHeight(1);
        divisor->setStyleSheet(QStringLiteral("background: #e0e0e0;"));
        coluna->addWidget(divisor);
        auto* botoes = new QHBoxLayout;
        QPushButton* limpar = popup_opcoes_filtro::botao(QStringLiteral("LIMPAR"), conteudo);
        QPushButton* aplicar = popup_opcoes_filtro::botao(QStringLiteral("APLICAR"), conteudo);
        QObject::connect(limpar, &QPushButton::clicked, limpar, [selecionados, lista, limpar] {
            selecionados->clear();
            // The filter is set before the menu closes. An empty set means no restriction, so the
            // coupons hidden by status come back.
            if (lista) lista->setFiltro({});
            closePopupMenu(limpar);
        });
        QObject::connect(aplicar, &QPushButton::clicked, aplicar, [selecionados, lista, aplicar] {
            // Passes a copy; setFiltro ignores it when it equals the current filter, so applying
            // without a change triggers no new search.
            if (lista) lista->setFiltro(*selecionados);
            closePopupMenu(aplicar);
        });
        botoes->addStretch(1);
        botoes->addWidget(limpar);
        botoes->addWidget(aplicar);
        botoes->addStretch(1);
        coluna->addLayout(botoes);
        return conteudo;
    };
    painel.height = 200;
    return {painel};
}

QCoro::Task<std::optional<QVariant>> PopupOpcoesFiltro::show(QWidget* context, CatalogoCupomBuscaController& controller,
                                                             const QPoint& position) {
    return showPopupMenu(context, buildMenuItems(controller), position);
}
