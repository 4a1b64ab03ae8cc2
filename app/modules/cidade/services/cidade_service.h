#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/submodules/cidade/services/i_cidade_sinc_service.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/shared/components/address/i_cidade_service.h"
#include "app/shared/services/base_service.h"

// The cities of the local table: the lookups by IBGE code and by name and state, all of them
// for the city list, and the city screens' writes, which travel to the centralised base first
// while it is active.
class CidadeService : public ICidadeService, public BaseService<CidadeDto, SingleTableRepositoryLocal<CidadeDto>> {
public:
    explicit CidadeService(std::shared_ptr<CidadeRepositoryLocal> repository, std::shared_ptr<ICidadeSincService> sinc = nullptr)
        : BaseService(repository->tabela()), cidades_(std::move(repository)), sinc_(std::move(sinc)) {}

    QList<CidadeDto> getContainsCodigoCidade(int codigo) override { return cidades_->getContainsCodigoCidade(codigo); }
    QList<CidadeDto> getByFilters(const QString& cidade, const QString& uf) override {
        return cidades_->getByFilters(cidade, uf);
    }
    std::optional<CidadeDto> getById(const QString& id) override {
        if (id.isEmpty()) return std::nullopt;
        return cidades_->getById(id);
    }
    // Every live city, in table order.
    QList<CidadeDto> getAll() const { return cidades_->getAll(); }
    std::optional<CidadeDto> getByCodigoCidade(int codigo) const { return cidades_->getByCodigoCidade(codigo); }
    // By name whatever its accents, apostrophes and case, within the state when one is given.
    std::optional<CidadeDto> getByDescription(const QString& descricao, const QString& siglaEstado) const {
        return cidades_->getByDescription(descricao, siglaEstado);
    }
    // The same among the state's deleted cities.
    std::optional<CidadeDto> getByDescriptionStateDeleted(const QString& descricao, const QString& siglaEstado) const {
        return cidades_->getByDescriptionStateDeleted(descricao, siglaEstado);
    }
    // A soft delete; the table refuses a city a customer's address or the company uses.
    void deleteCidade(const CidadeDto& cidade) { deleteRecord(cidade); }

protected:
    std::optional<CidadeDto> onPostBaseCentralizada(const CidadeDto& cidade) override;
    std::optional<CidadeDto> onPutBaseCentralizada(const CidadeDto& cidade, DatabaseExecutor* txn) override;
    std::optional<CidadeDto> onDeleteBaseCentralizada(const CidadeDto& cidade) override;

private:
    std::shared_ptr<CidadeRepositoryLocal> cidades_;
    std::shared_ptr<ICidadeSincService> sinc_;
};
