/*
 * Builds and holds the tickable rows of the group selection. A load fills the full list and the
 * shown list with the same row objects; a search then replaces only the shown list, and ticking
 * everything acts on that list alone. Work that changes the lists runs with the loading flag set,
 * and listeners learn of each change through one signal.
 */
#include "app/modules/produto/submodules/prod_grupo/controllers/prod_grupo_selecionar_controller.h"

#include <algorithm>

#include "app/modules/produto/utils/busca_por_palavras.h"

ProdGrupoSelecionarController::ProdGrupoSelecionarController(std::shared_ptr<ProdGrupoService> service)
    : service_(std::move(service)) {}

void ProdGrupoSelecionarController::setIsLoading(bool loading) {
    // No signal when the flag stays the same, so listeners are not woken for nothing.
    if (isLoading_ == loading) return;
    isLoading_ = loading;
    emit changed();
}

template <typename Work>
void ProdGrupoSelecionarController::carregando(Work&& work) {
    setIsLoading(true);
    try {
        work();
    } catch (...) {
        // The flag is cleared before the exception goes on, so the caller's error handling already
        // sees loading as finished.
        setIsLoading(false);
        throw;
    }
    setIsLoading(false);
}

void ProdGrupoSelecionarController::load(const GruposSelecionar& gruposMarcados) {
    carregando([&] {
        GruposSelecionar linhas;
        for (const ProdGrupoDto& grupo : service_->getAll()) {
            // Groups are compared by id, and one without a base on either side never counts as
            // ignored.
            const bool ignorado = std::any_of(gruposIgnorados.cbegin(), gruposIgnorados.cend(), [&](const ProdGrupoDto& g) {
                return g.base && grupo.base && g.base->id == grupo.base->id;
            });
            if (!ignorado) linhas << std::make_shared<GrupoSelecionarStore>(grupo);
        }
        // With nothing marked, every row starts ticked, but selecionadoInicial is left alone:
        // these ticks are a default, not an earlier choice.
        if (gruposMarcados.isEmpty())
            for (const auto& linha : linhas) linha->setSelecionado(true);
        for (const auto& marcado : gruposMarcados) {
            if (!marcado->grupo.base) throw ArgumentError::notNull(QStringLiteral("base"));
            const QString id = marcado->grupo.base->id;
            auto achada = std::find_if(linhas.begin(), linhas.end(), [&](const auto& l) { return l->grupo.base->id == id; });
            std::shared_ptr<GrupoSelecionarStore> linha = achada != linhas.end() ? *achada : nullptr;
            // A marked group with no row is read by id and appended. If the same id is marked
            // twice, the second pass finds the row the first one added, so no row is doubled.
            if (!linha) {
                const std::optional<ProdGrupoDto> lido = service_->getById(id, true);
                // The group cannot be read at all, so its mark is dropped without an error.
                if (!lido) continue;
                linha = std::make_shared<GrupoSelecionarStore>(*lido);
                linhas << linha;
            }
            linha->setSelecionado(true);
            linha->selecionadoInicial = true;
        }
        std::stable_sort(linhas.begin(), linhas.end(), [](const auto& a, const auto& b) {
            return BuscaPorPalavras::normalizado(a->grupo.descricao) < BuscaPorPalavras::normalizado(b->grupo.descricao);
        });
        // The members are replaced only once all rows are ready; a failure further up leaves the
        // previous lists in place.
        grupos_ = linhas;
        gruposDisplayed_ = linhas;
        emit changed();
    });
}

void ProdGrupoSelecionarController::filter(const QString& texto) {
    carregando([&] {
        // Filtering starts from the full list each time, so shortening the search text brings rows
        // back.
        gruposDisplayed_ = BuscaPorPalavras::filtrar<std::shared_ptr<GrupoSelecionarStore>>(
            grupos_, texto, [](const std::shared_ptr<GrupoSelecionarStore>& linha, const QString& palavra) {
                return BuscaPorPalavras::normalizado(linha->grupo.descricao).contains(palavra);
            });
        emit changed();
    });
}

void ProdGrupoSelecionarController::search(const QString& texto) {
    searchValue_ = texto;
    filter(texto);
}

void ProdGrupoSelecionarController::selecionarTodos(bool selecionado) {
    for (const auto& linha : gruposDisplayed_) linha->setSelecionado(selecionado);
    emit changed();
}

bool ProdGrupoSelecionarController::todosSelecionados() const {
    // all_of is true for an empty list, hence the separate check that something is shown.
    return !gruposDisplayed_.isEmpty() &&
           std::all_of(gruposDisplayed_.cbegin(), gruposDisplayed_.cend(), [](const auto& l) { return l->selecionado(); });
}
