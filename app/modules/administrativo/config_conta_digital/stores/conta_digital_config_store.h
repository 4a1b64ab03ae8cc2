#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "app/modules/administrativo/config_conta_digital/dtos/conta_digital_config_dto.h"
#include "app/shared/stores/base_store_fields.h"
#include "app/shared/stores/observable_store.h"

// The digital-account settings as the screens edit them. The token authorises every account
// call: it is kept in memory and never logged or shown.
class ContaDigitalConfigStore : public ObservableStore {
    Q_OBJECT

public:
    ContaDigitalConfigStore() = default;

    BaseStoreFields base;

    bool habilitado() const { return d_.habilitado; }
    bool habilitadoPixPdv() const { return d_.habilitadoPixPdv; }
    const QString& token() const { return d_.token; }
    const QString& chavePix() const { return d_.chavePix; }
    const QString& nomeTitular() const { return d_.nomeTitular; }
    const QString& cpfTitular() const { return d_.cpfTitular; }
    const QString& razaoSocialTitular() const { return d_.razaoSocialTitular; }
    const QString& cnpjTitular() const { return d_.cnpjTitular; }
    const std::optional<EnumPixPdvTitular>& tipoTitular() const { return d_.tipoTitular; }
    EnumTipoChave tipoChave() const { return d_.tipoChave; }
    const QList<EnumCatalogoFormaPagamento>& catalogoFormasPagamento() const { return d_.catalogoFormasPagamento; }
    const QList<EnumEntregadorFormasPagamentoEntrega>& entregadorFormasPagamento() const {
        return d_.entregadorFormasPagamento;
    }
    const QList<EnumFormaPagamento>& caixaFormasPagamento() const { return d_.caixaFormasPagamento; }
    const QList<EnumFormaPagamento>& autoatendimentoFormasPagamento() const { return d_.autoatendimentoFormasPagamento; }

    // The online catalogue takes PIX, or cards, through the account.
    bool pixHabilitado() const { return d_.habilitado && d_.catalogoFormasPagamento.contains(EnumCatalogoFormaPagamento::pix); }
    bool cartaoHabilitado() const {
        return d_.habilitado && d_.catalogoFormasPagamento.contains(EnumCatalogoFormaPagamento::cartao);
    }
    // The counter-side channels, as the record judges them.
    bool pixCaixaHabilitado() const { return d_.pixHabilitadoCaixa(); }
    bool pixAutoatendimentoHabilitado() const { return d_.pixHabilitadoAutoatendimento(); }
    bool pixHabilitadoRovix() const { return d_.pixHabilitadoRovix(); }

    void setHabilitado(bool habilitado) { set(d_.habilitado, habilitado); }
    // No type is a CPF/CNPJ key; answers the type set.
    EnumTipoChave setTipoChave(std::optional<EnumTipoChave> tipo);
    void setChavePix(const QString& chave) { set(d_.chavePix, chave); }
    void setTipoTitular(std::optional<EnumPixPdvTitular> tipo) { set(d_.tipoTitular, tipo); }
    void setNomeTitular(const QString& nome) { set(d_.nomeTitular, nome); }
    void setCpfTitular(const QString& cpf) { set(d_.cpfTitular, cpf); }
    void setRazaoSocialTitular(const QString& razao) { set(d_.razaoSocialTitular, razao); }
    void setCnpjTitular(const QString& cnpj) { set(d_.cnpjTitular, cnpj); }
    void setToken(const QString& token) { set(d_.token, token); }
    void setHabilitadoPixPdv(bool habilitado) { set(d_.habilitadoPixPdv, habilitado); }
    void setAutoatendimentoFormasPagamento(const QList<EnumFormaPagamento>& formas) {
        set(d_.autoatendimentoFormasPagamento, formas);
    }
    // Each adds the method at the end of its list when `valor`, else takes it out (a method
    // the list does not hold leaves it as it is).
    void habilitarFormaPagamentoCatalogo(bool valor, EnumCatalogoFormaPagamento forma);
    void habilitarFormaPagamentoCaixa(bool valor);
    void habilitarFormaPagamentoAutoatendimento(bool valor);
    void habilitarFormaPagamentoRovix(bool valor);

    ContaDigitalConfigDto toDto() const;
    // An independent copy: its lists are its own.
    std::shared_ptr<ContaDigitalConfigStore> clone() const;

private:
    friend std::shared_ptr<ContaDigitalConfigStore> contaDigitalConfigStoreOf(const ContaDigitalConfigDto&);
    // The values, held as the record holds them (its base fields live in `base`).
    ContaDigitalConfigDto d_;
};

namespace ContaDigitalConfigStoreFactory {
// Not enabled, empty token and key, CPF/CNPJ key type, no holder, empty lists.
std::shared_ptr<ContaDigitalConfigStore> novo();
// A store of the record's values; without a record, novo().
std::shared_ptr<ContaDigitalConfigStore> fromDto(const std::optional<ContaDigitalConfigDto>& dto);
}  // namespace ContaDigitalConfigStoreFactory

// Route arguments and results carry the store itself.
Q_DECLARE_METATYPE(std::shared_ptr<ContaDigitalConfigStore>)
