#pragma once

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

#include "app/modules/produto/dtos/produto_selecionar_dto.h"

// A channel's products chosen by one flag of theirs on the product multi-selection, as the
// catalogue settings choose them: the flags of the rows whose tick changed are written at once,
// on a worker (the centralised base may be asked), and the ticked rows go back to the page that
// opened the choice. Neither that page's save nor its discard touches them.
struct EscolhaProdutosCanal {
    // The multi-selection's texts, the rows that open ticked and what it offers.
    ProdutoSelecionarDto selecao;
    // The product's flag the ticks stand for.
    bool ProdutoDto::*flag = nullptr;
    // When set, the ids the choice leaves out: possibly most of the catalogue, read on a worker
    // as the choice opens.
    std::function<QSet<QString>()> lerIdsIgnorados;
    // Writes the products whose tick changed, each with its new flag; runs on a worker.
    std::function<void(const QList<ProdutoDto>&)> gravar;
    // The ticked rows' products (their flag set) once written, on the user-interface thread.
    std::function<void(QList<ProdutoDto>)> aplicar;

    // Opens the multi-selection; ends when it closes. Once `dono`, the controller `aplicar`
    // writes to, is gone, the choice no longer opens and `aplicar` never runs; flags the user
    // saved are still written.
    static QCoro::Task<> abrir(std::shared_ptr<const EscolhaProdutosCanal> escolha, QPointer<QObject> dono);
    // What the multi-selection's save does with the rows it hands back.
    static QCoro::Task<> salvar(std::shared_ptr<const EscolhaProdutosCanal> escolha, QPointer<QObject> dono,
                                ProdutosSelecionar linhas);
};
