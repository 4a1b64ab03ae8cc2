#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>

#include "app/modules/administrativo/catalogo_online/controllers/configuracao_catalogo_sub_pagina_controller.h"
#include "app/modules/administrativo/catalogo_online/controllers/escolha_produtos_canal.h"
#include "app/modules/produto/dtos/produto_dto.h"

// One visit of a channel's "Controle de estoque": its stock-control switch and what it does
// with a product out of stock (both in the copy, saved with the page), and the products under
// stock control, a flag of each product written at once when the product choice saves, so that
// neither this page's save nor its discard touches them. The online catalogue and the digital
// menu differ only in their `Canal`.
class OpcoesEstoqueController : public ConfiguracaoCatalogoSubPaginaController {
    Q_OBJECT
public:
    // What tells one channel from the other.
    struct Canal {
        bool (ConfiguracaoCatalogoStore::*controleEstoque)() const;
        bool (ConfiguracaoCatalogoStore::*setControleEstoque)(bool);
        bool (ConfiguracaoCatalogoStore::*ocultarSemEstoque)() const;
        bool (ConfiguracaoCatalogoStore::*setOcultarSemEstoque)(bool);
        // The products under the channel's stock control, and those the channel never offers.
        QList<ProdutoDto> (ConfiguracaoCatalogoService::*produtosListados)() const;
        QSet<QString> (ConfiguracaoCatalogoService::*idsIgnorados)() const;
        void (ConfiguracaoCatalogoService::*salvarProdutos)(const QList<ProdutoDto>&);
        bool ProdutoDto::*flagProduto;
        QString subtituloSelecao;
        // "Ocultar do Catálogo Online", "Ocultar do Menu Digital".
        QString textoOcultar;
    };
    static const Canal kCatalogoOnline;
    static const Canal kMenuDigital;

    OpcoesEstoqueController(std::shared_ptr<ConfiguracaoCatalogoService> service, const Canal& canal,
                            QObject* parent = nullptr);

    const Canal& canal() const { return canal_; }
    bool controleEstoque() const { return (config().*canal_.controleEstoque)(); }
    bool ocultarSemEstoque() const { return (config().*canal_.ocultarSemEstoque)(); }
    const QList<ProdutoDto>& produtos() const { return produtos_; }
    // "Nenhum produto selecionado.", "1 produto selecionado.", "3 produtos selecionados.".
    QString subtituloProdutos() const;

    void setControleEstoque(bool valor);
    // Only while stock control is on.
    void setOcultarSemEstoque(bool valor);

    // Off the user-interface thread as the page opens: the channel's products.
    void load() override;

    // The product choice over the channel's products; its save writes the changed ticks' flags
    // before it closes. Ends when that page closes.
    QCoro::Task<> selecionarProdutos();
    // The choice it opens, its save writing to this controller.
    std::shared_ptr<const EscolhaProdutosCanal> escolhaDeProdutos();

private:
    const Canal& canal_;
    QList<ProdutoDto> produtos_;
};

// The online catalogue's stock options.
class OpcoesEstoqueCatalogoOnlineController : public OpcoesEstoqueController {
    Q_OBJECT
public:
    explicit OpcoesEstoqueCatalogoOnlineController(std::shared_ptr<ConfiguracaoCatalogoService> service)
        : OpcoesEstoqueController(std::move(service), kCatalogoOnline) {}
};

// The digital menu's stock options.
class OpcoesEstoqueMenuDigitalController : public OpcoesEstoqueController {
    Q_OBJECT
public:
    explicit OpcoesEstoqueMenuDigitalController(std::shared_ptr<ConfiguracaoCatalogoService> service)
        : OpcoesEstoqueController(std::move(service), kMenuDigital) {}
};
