/*
 * Starts the wanted NCM at the product's own, so alterado() is false at first.
 */
#include "app/modules/administrativo/ncm_config/stores/produto_alteracao_ncm_store.h"

ProdutoAlteracaoNcmStore::ProdutoAlteracaoNcmStore(ProdutoDto produto, QObject* parent)
    : ObservableStore(parent), produto_(std::move(produto)), ncm_(produto_.ncm) {}
