#pragma once

#include <QString>

#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/stores/observable_store.h"

// One product of "Verificação de NCM": the NCM the operator wants for it and whether its row
// is selected. Nothing is stored until the screen saves.
class ProdutoAlteracaoNcmStore : public ObservableStore {
    Q_OBJECT
public:
    explicit ProdutoAlteracaoNcmStore(ProdutoDto produto, QObject* parent = nullptr);

    const ProdutoDto& produto() const { return produto_; }
    const QString& ncm() const { return ncm_; }
    bool selecionado() const { return selecionado_; }
    // The wanted NCM differs from the product's.
    bool alterado() const { return ncm_ != produto_.ncm; }

    void setNcm(const QString& ncm) { set(ncm_, ncm); }
    void setSelecionado(bool selecionado) { set(selecionado_, selecionado); }

private:
    ProdutoDto produto_;
    QString ncm_;
    bool selecionado_ = false;
};
