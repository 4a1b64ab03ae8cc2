#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/fiscal/dtos/configuracao_fiscal_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The default outgoing tax rules being edited on "Configuração fiscal padrão".
class ConfiguracaoFiscalStore : public ObservableStore {
    Q_OBJECT
public:
    using ObservableStore::ObservableStore;

    BaseStoreFields base;

    const std::optional<SituacaoTributariaIcmsDto>& sitTribIcms() const { return sitTribIcms_; }
    std::optional<double> pRedBcEfetIcms() const { return pRedBcEfetIcms_; }
    std::optional<double> pAliqEfetIcms() const { return pAliqEfetIcms_; }
    const std::optional<SituacaoTributariaPisCofinsDto>& sitTribPisCofins() const { return sitTribPisCofins_; }
    const QString& cClassTrib() const { return cClassTrib_; }
    std::optional<double> pIbsUf() const { return pIbsUf_; }
    std::optional<double> pRedAliqIbsUf() const { return pRedAliqIbsUf_; }
    std::optional<double> pCbs() const { return pCbs_; }
    std::optional<double> pRedAliqCbs() const { return pRedAliqCbs_; }

    void setSitTribIcms(const std::optional<SituacaoTributariaIcmsDto>& v) { set(sitTribIcms_, v); }
    void setPRedBcEfetIcms(std::optional<double> v) { set(pRedBcEfetIcms_, v); }
    void setPAliqEfetIcms(std::optional<double> v) { set(pAliqEfetIcms_, v); }
    void setSitTribPisCofins(const std::optional<SituacaoTributariaPisCofinsDto>& v) { set(sitTribPisCofins_, v); }
    void setCClassTrib(const QString& v) { set(cClassTrib_, v); }
    void setPIbsUf(std::optional<double> v) { set(pIbsUf_, v); }
    void setPRedAliqIbsUf(std::optional<double> v) { set(pRedAliqIbsUf_, v); }
    void setPCbs(std::optional<double> v) { set(pCbs_, v); }
    void setPRedAliqCbs(std::optional<double> v) { set(pRedAliqCbs_, v); }

    ConfiguracaoFiscalDto toDto() const;
    QString toString() const;

private:
    std::optional<SituacaoTributariaIcmsDto> sitTribIcms_;
    std::optional<double> pRedBcEfetIcms_;
    std::optional<double> pAliqEfetIcms_;
    std::optional<SituacaoTributariaPisCofinsDto> sitTribPisCofins_;
    QString cClassTrib_;
    std::optional<double> pIbsUf_;
    std::optional<double> pRedAliqIbsUf_;
    std::optional<double> pCbs_;
    std::optional<double> pRedAliqCbs_;
};

namespace ConfiguracaoFiscalStoreFactory {
// Rules not stored yet: a fresh id and every value absent.
std::shared_ptr<ConfiguracaoFiscalStore> novo();
std::shared_ptr<ConfiguracaoFiscalStore> fromDto(const std::optional<ConfiguracaoFiscalDto>& record);
}  // namespace ConfiguracaoFiscalStoreFactory
