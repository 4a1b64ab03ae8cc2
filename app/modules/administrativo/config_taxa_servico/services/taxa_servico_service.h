#pragma once

#include <memory>

#include "app/modules/administrativo/config_taxa_servico/repositories/taxa_servico_repository_local.h"
#include "app/modules/administrativo/config_taxa_servico/services/i_taxa_servico_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/taxa_servico/services/i_taxa_servico_sinc_service.h"
#include "app/shared/services/base_service.h"

// The configured service fees. A fee is validated before anything else happens, so one the
// repository would refuse never reaches the centralised base, and through it other devices.
class TaxaServicoService : public BaseService<TaxaServicoDto, TaxaServicoRepositoryLocal>, public ITaxaServicoService {
public:
    TaxaServicoService(std::shared_ptr<TaxaServicoRepositoryLocal> repository, std::shared_ptr<ITaxaServicoSincService> sinc);

    QList<TaxaServicoDto> getAll() const override { return BaseService::getAll(); }
    TaxaServicoDto saveOrUpdate(const TaxaServicoDto& taxa) override;
    TaxaServicoDto saveOrUpdateInTransaction(const TaxaServicoDto& taxa, DatabaseExecutor& txn) override;
    void deleteRecord(const TaxaServicoDto& taxa, DatabaseExecutor* txn = nullptr) override {
        BaseService::deleteRecord(taxa, txn);
    }
    std::optional<TaxaServicoDto> getByDescription(const QString& description) const override {
        return repository().getByDescription(description);
    }

protected:
    std::optional<TaxaServicoDto> onPostBaseCentralizada(const TaxaServicoDto& taxa) override;
    std::optional<TaxaServicoDto> onPutBaseCentralizada(const TaxaServicoDto& taxa, DatabaseExecutor* txn) override;
    // A deletion goes as PUT of the fee carrying its deletion time.
    std::optional<TaxaServicoDto> onDeleteBaseCentralizada(const TaxaServicoDto& taxa) override;

private:
    std::shared_ptr<ITaxaServicoSincService> sinc_;
};
