#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>

#include "app/modules/pdv/submodules/venda/stores/venda_item_complemento_item_store.h"

class AppController;
class ProdComplementoItemService;
class ProdutoService;
class QWidget;

// "Item complemento": a new add-on typed on the spot for one group of the add-on dialog, with
// its description and price; "Salvar novo item" also writes it into the catalogue's group.
class AdicionarComplementoItemDialog {
public:
    struct Servicos {
        AppController* app = nullptr;
        std::shared_ptr<ProdutoService> produtoService;
        std::shared_ptr<ProdComplementoItemService> itemService;
    };
    struct Grupo {
        QString idProduto;
        QString idComplemento;
        QString nome;
        double limiteMinimo = 0;
        double limiteMaximo = 0;
    };

    // The new add-on (unselected, on no line yet), none when cancelled.
    static QCoro::Task<std::shared_ptr<VendaItemComplementoItemStore>> show(QWidget* context, Servicos servicos,
                                                                           Grupo grupo,
                                                                           VendaItemComplementoItemStores oferecidos);

    // "Já existe um item com essa descrição." for a description of the group already offered,
    // compared trimmed and in upper case.
    static void verificarDuplicado(const VendaItemComplementoItemStores& oferecidos, const QString& grupo,
                                   const QString& descricao);
    // "1.234,56" → 1234.56.
    static double lerPreco(const QString& texto);
};
