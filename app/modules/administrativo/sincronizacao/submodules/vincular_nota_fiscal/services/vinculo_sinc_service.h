#pragma once

#include <functional>
#include <optional>

#include "app/modules/administrativo/sincronizacao/services/i_sinc_service.h"

// The upload of one link between records that already exist (a sale and its fiscal document, a
// returned line and its voucher). Links only travel up: a feed row naming one, the initial
// loads and clearing the cloud's table do nothing. A queue row whose record is gone is done
// without a request; a 409 means the centralised base holds the link already, and the row is
// done too.
class VinculoSincService : public ISincService {
public:
    // The body for the record a queue row names; none when the record is gone.
    using Corpo = std::function<std::optional<nlohmann::ordered_json>(const QString& idEntidade)>;

    VinculoSincService(QString nomeEntidade, QString endPoint, QString descricao, Corpo corpo, bool registraConflito)
        : nomeEntidade_(std::move(nomeEntidade)),
          endPoint_(std::move(endPoint)),
          descricao_(std::move(descricao)),
          corpo_(std::move(corpo)),
          registraConflito_(registraConflito) {}

    QString endPoint() const override { return endPoint_; }
    QString getNomeEntidade() const override { return nomeEntidade_; }
    QString getDescricaoEntidade() const override { return descricao_; }

    void sincToCloud(const SincronizacaoDto& row) override;
    void sincFromCloud(const SincronizacaoContract&) override {}
    void enviarCargaInicial(LoadingDialogController&) override {}
    void buscarCargaInicial(LoadingDialogController&) override {}
    void limparTabela() override {}

private:
    QString nomeEntidade_;
    QString endPoint_;
    QString descricao_;
    Corpo corpo_;
    bool registraConflito_;
};

// "vincular_venda_nota_fiscal": the sale, read with its deleted rows, and its fiscal document.
class VincularVendaNotaFiscalSincService : public VinculoSincService {
public:
    VincularVendaNotaFiscalSincService();
};

// "vincular_devolucao_cupom_troca": a returned sale line and its exchange voucher; a conflict
// also goes to the daily log.
class VincularDevolucaoCupomTrocaSincService : public VinculoSincService {
public:
    VincularDevolucaoCupomTrocaSincService();
};
