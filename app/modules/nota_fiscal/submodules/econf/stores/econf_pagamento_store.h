/*
 * Getters read a payment line and setters funnel into `definir`, so listeners hear of real
 * differences only. `EconfStore` listens to the lines it holds and passes their `changed` on as
 * its own. An edited `clone` goes back through `EconfStore::substituirPagamento`, which finds the
 * original by the id in `base`, a part that no setter touches.
 */
#pragma once

#include <QObject>
#include <memory>

#include "app/modules/nota_fiscal/submodules/econf/dtos/econf_pagamento_dto.h"

// One payment line of an ECONF event as the editors change it; `changed` follows every write.
class EconfPagamentoStore : public QObject {
    Q_OBJECT
public:
    // The id is taken as given; the factory makes sure there is one. It also leaves `parent` null,
    // because a shared_ptr owns the store and a Qt parent would delete it too.
    explicit EconfPagamentoStore(BaseDtoFields base, QObject* parent = nullptr) : QObject(parent), base_(std::move(base)) {}

    const BaseDtoFields& base() const { return base_; }
    // The reference points into the store, so the text behind it changes with the next write; copy
    // it to keep the old value.
    const QString& idEconf() const { return idEconf_; }
    EnumIndicadorPagamento indicadorPagamento() const { return indicadorPagamento_; }
    EnumFormaPagamento formaPagamento() const { return formaPagamento_; }
    double valor() const { return valor_; }
    const QDateTime& dataPagamento() const { return dataPagamento_; }
    const std::optional<QString>& cnpjPagador() const { return cnpjPagador_; }
    const std::optional<QString>& ufPagador() const { return ufPagador_; }
    const std::optional<QString>& cnpjInstituicaoFinanceira() const { return cnpjInstituicaoFinanceira_; }
    std::optional<EnumBandeiraCartao> bandeira() const { return bandeira_; }
    const std::optional<QString>& codigoAutorizacao() const { return codigoAutorizacao_; }

    void setIdEconf(const QString& value);
    void setIndicadorPagamento(EnumIndicadorPagamento value);
    void setFormaPagamento(EnumFormaPagamento value);
    void setValor(double value);
    void setDataPagamento(const QDateTime& value);
    void setBandeira(std::optional<EnumBandeiraCartao> value);
    // An empty text is no code.
    void setCodigoAutorizacao(const std::optional<QString>& value);
    // Kept without its CPF/CNPJ mask; an empty text is no CNPJ.
    void setCnpjInstituicaoFinanceira(const std::optional<QString>& value);
    void setPagador(const std::optional<QString>& cnpj, const std::optional<QString>& uf);

    EconfPagamentoDto toDto() const;
    // The same values and the same id, so the edited copy replaces its original.
    std::shared_ptr<EconfPagamentoStore> clone() const;

signals:
    // Carries neither field nor value, so a listener reads the getters again.
    void changed();

private:
    template <typename V>
    void definir(V& campo, const V& valor) {
        // Keeps an editor that writes back what it has just read from starting another round of
        // signals. From 0, setValor(10) emits once and a second setValor(10) emits nothing.
        if (campo == valor) return;
        // Assigned before the signal, since directly connected listeners read the getters during
        // the emit.
        campo = valor;
        emit changed();
    }

    BaseDtoFields base_;
    QString idEconf_;
    // This value and the two below are what `EconfPagamentoStoreFactory::novo` hands out, as it
    // does not set them itself.
    EnumIndicadorPagamento indicadorPagamento_ = EnumIndicadorPagamento::aVista;
    EnumFormaPagamento formaPagamento_ = EnumFormaPagamento::dinheiro;
    double valor_ = 0;
    QDateTime dataPagamento_;
    std::optional<QString> cnpjPagador_;
    std::optional<QString> ufPagador_;
    std::optional<QString> cnpjInstituicaoFinanceira_;
    std::optional<EnumBandeiraCartao> bandeira_;
    std::optional<QString> codigoAutorizacao_;
};
