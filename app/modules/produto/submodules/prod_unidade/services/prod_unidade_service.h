#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/submodules/unidade/services/i_unidade_sinc_service.h"
#include "app/modules/produto/submodules/prod_unidade/repositories/prod_unidade_repository_local.h"
#include "app/shared/services/base_service.h"

// The units of measure. The lookups answer none, never fail, when nothing matches; where
// several live units match, the one stored first wins.
class ProdUnidadeService : public BaseService<ProdUnidadeDto, ProdUnidadeRepositoryLocal> {
public:
    ProdUnidadeService(std::shared_ptr<ProdUnidadeRepositoryLocal> repository, std::shared_ptr<IUnidadeSincService> sinc);

    QList<ProdUnidadeDto> getAll() const { return BaseService::getAll(); }
    // The unit a new product starts in: "UN".
    std::optional<ProdUnidadeDto> getUnidadePadrao() const { return getUnidadeFromDescricao(QStringLiteral("UN")); }
    // The live unit whose name, trimmed, is the text trimmed, letter case ignored.
    std::optional<ProdUnidadeDto> getUnidadeFromDescricao(const QString& descricao) const;
    // The live unit of that name (letter case ignored, blanks kept), else a new unsaved unit
    // of that name and decimal places.
    ProdUnidadeDto getUnidadeFromResponse(const QString& descricao, int numeroCasasDecimais) const;

protected:
    std::optional<ProdUnidadeDto> onPostBaseCentralizada(const ProdUnidadeDto& unidade) override;
    // A changed unit and a deleted one (carrying its deletion time) both go as PUT.
    std::optional<ProdUnidadeDto> onPutBaseCentralizada(const ProdUnidadeDto& unidade, DatabaseExecutor* txn) override;
    std::optional<ProdUnidadeDto> onDeleteBaseCentralizada(const ProdUnidadeDto& unidade) override;

private:
    std::optional<ProdUnidadeDto> primeira(const std::function<bool(const ProdUnidadeDto&)>& criterio) const;

    std::shared_ptr<IUnidadeSincService> sinc_;
};
