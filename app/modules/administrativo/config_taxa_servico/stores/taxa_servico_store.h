#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/config_taxa_servico/dtos/taxa_servico_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The edit model of a configured service fee. Its name, type, value and mandatory flag may be
// absent while it is being filled; the record then gets the empty name, a percentage, 0 and
// not mandatory. The tip flag is set by whoever builds the store.
class TaxaServicoStore : public ObservableStore {
    Q_OBJECT
public:
    TaxaServicoStore(BaseStoreFields base, bool gorjeta, std::optional<QString> nome = std::nullopt,
                     std::optional<bool> obrigatoria = false,
                     std::optional<EnumTipoTaxaServico> tipo = EnumTipoTaxaServico::percentual,
                     std::optional<double> valor = 0.0)
        : base(std::move(base)), nome_(std::move(nome)), tipo_(tipo), valor_(valor), obrigatoria_(obrigatoria), gorjeta_(gorjeta) {}

    BaseStoreFields base;

    const std::optional<QString>& nome() const { return nome_; }
    std::optional<EnumTipoTaxaServico> tipo() const { return tipo_; }
    std::optional<double> valor() const { return valor_; }
    std::optional<bool> obrigatoria() const { return obrigatoria_; }
    bool gorjeta() const { return gorjeta_; }

    void setNome(const std::optional<QString>& nome) { set(nome_, nome); }
    void setTipo(std::optional<EnumTipoTaxaServico> tipo) { set(tipo_, tipo); }
    void setValor(std::optional<double> valor) { set(valor_, valor); }
    void setObrigatoria(std::optional<bool> obrigatoria) { set(obrigatoria_, obrigatoria); }
    void setGorjeta(std::optional<bool> gorjeta) { set(gorjeta_, gorjeta.value_or(false)); }

    TaxaServicoDto toDto() const {
        TaxaServicoDto dto;
        dto.base = base.toBaseDtoFields();
        dto.nome = nome_.value_or(QString(QLatin1String("")));
        dto.tipo = tipo_.value_or(EnumTipoTaxaServico::percentual);
        dto.valor = valor_.value_or(0);
        dto.obrigatoria = obrigatoria_.value_or(false);
        dto.gorjeta = gorjeta_;
        return dto;
    }

private:
    std::optional<QString> nome_;
    std::optional<EnumTipoTaxaServico> tipo_;
    std::optional<double> valor_;
    std::optional<bool> obrigatoria_;
    bool gorjeta_;
};

namespace TaxaServicoStoreFactory {
inline std::shared_ptr<TaxaServicoStore> fromDto(const TaxaServicoDto& taxa) {
    BaseStoreFields base;
    base.fromBaseDtoFields(taxa.base);
    return std::make_shared<TaxaServicoStore>(base, taxa.gorjeta, taxa.nome, taxa.obrigatoria, taxa.tipo, taxa.valor);
}
}  // namespace TaxaServicoStoreFactory
