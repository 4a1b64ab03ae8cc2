#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "app/modules/administrativo/pix_config/dtos/pix_config_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The static PIX settings as the settings page edits them. A blank store has both switches
// off and no key, type, holder, city or description.
class PixConfigStore : public ObservableStore {
    Q_OBJECT
public:
    PixConfigStore() = default;

    BaseStoreFields base;

    const std::optional<EnumTipoChave>& tipoChave() const { return tipoChave_; }
    bool caixaHabilitado() const { return caixaHabilitado_; }
    bool catalogoHabilitado() const { return catalogoHabilitado_; }
    const QString& chavePix() const { return chavePix_; }
    const QString& cidade() const { return cidade_; }
    // The holder's name (the record's `titularConta`).
    const QString& titular() const { return titular_; }
    const QString& descricao() const { return descricao_; }

    void setTipoChave(std::optional<EnumTipoChave> tipo) { set(tipoChave_, tipo); }
    void setCaixaHabilitado(bool habilitado) { set(caixaHabilitado_, habilitado); }
    void setCatalogoHabilitado(bool habilitado) { set(catalogoHabilitado_, habilitado); }
    void setChavePix(const QString& chave) { set(chavePix_, chave); }
    void setCidade(const QString& cidade) { set(cidade_, cidade); }
    void setTitular(const QString& titular) { set(titular_, titular); }
    void setDescricao(const QString& descricao) { set(descricao_, descricao); }

    // Every value of the record, base fields first.
    void fromDto(const PixConfigDto& dto);
    // The record of the values: no type is a CPF/CNPJ key, and the description loses every
    // stand-alone acute accent "´" (accented letters stay).
    PixConfigDto toDto() const;
    std::shared_ptr<PixConfigStore> clone() const;

private:
    std::optional<EnumTipoChave> tipoChave_;
    bool caixaHabilitado_ = false;
    bool catalogoHabilitado_ = false;
    QString chavePix_;
    QString cidade_;
    QString titular_;
    QString descricao_;
};

namespace PixConfigStoreFactory {
std::shared_ptr<PixConfigStore> fromDto(const PixConfigDto& dto);
}  // namespace PixConfigStoreFactory

// Route arguments and results carry the store itself.
Q_DECLARE_METATYPE(std::shared_ptr<PixConfigStore>)
