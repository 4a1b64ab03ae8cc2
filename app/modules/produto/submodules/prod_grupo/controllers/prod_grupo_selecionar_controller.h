#pragma once

#include <QObject>
#include <memory>

#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"
#include "app/modules/produto/submodules/prod_grupo/stores/grupo_selecionar_store.h"

// The rows of the group selection: every live group not left out, plus any chosen group
// that is gone since (read again with its deleted rows), by name without accents or case;
// the search narrows the shown rows by the words of the group's name. Shown rows are the
// same objects as the full list's, so a tick counts in both.
class ProdGrupoSelecionarController : public QObject {
    Q_OBJECT
public:
    explicit ProdGrupoSelecionarController(std::shared_ptr<ProdGrupoService> service);

    QList<ProdGrupoDto> gruposIgnorados;

    // Every row offered, in order.
    GruposSelecionar grupos() const { return grupos_; }
    const GruposSelecionar& gruposDisplayed() const { return gruposDisplayed_; }
    bool isLoading() const { return isLoading_; }
    const QString& searchValue() const { return searchValue_; }

    // Reads the rows and ticks the chosen ones (every row when none is chosen).
    void load(const GruposSelecionar& gruposMarcados);
    void filter(const QString& texto);
    void search(const QString& texto);
    // Ticks or unticks every shown row, and only those.
    void selecionarTodos(bool selecionado);
    // Every shown row is ticked (and there is one).
    bool todosSelecionados() const;

signals:
    void changed();

private:
    void setIsLoading(bool loading);
    // Runs the work with isLoading set, cleared again also when it fails.
    template <typename Work>
    void carregando(Work&& work);

    std::shared_ptr<ProdGrupoService> service_;
    GruposSelecionar grupos_;
    GruposSelecionar gruposDisplayed_;
    bool isLoading_ = false;
    QString searchValue_;
};
