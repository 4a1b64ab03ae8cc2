/*
 * Pairs a sale's session store with the sale id, note, payment flag and version shown beside it,
 * and converts the pair to and from its record. The factory builds the nested session store first
 * and hands it over; toDto goes the other way and asks the session for its own record. Only
 * replacing the session goes through the observable setter.
 */
#pragma once

#include <memory>

#include "app/modules/pdv/submodules/venda/submodules/atendimento/dtos/venda_atendimento_simple_dto.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/stores/venda_atendimento_store.h"

// One cell of the tables-and-tabs grid; only its session is observed.
class VendaAtendimentoSimpleStore : public ObservableStore {
    Q_OBJECT

public:
    VendaAtendimentoSimpleStore(std::shared_ptr<VendaAtendimentoStore> atendimento, QString idVenda,
                                QString observacao, bool temPagamento, int versao)
        : idVenda(std::move(idVenda)),
          observacao(std::move(observacao)),
          temPagamento(temPagamento),
          versao(versao),
          atendimento_(std::move(atendimento)) {}

    // These four are plain fields: assigning one emits nothing, so a view that must follow it has
    // to be refreshed by the caller.
    QString idVenda;
    QString observacao;
    bool temPagamento;
    int versao;

    const std::shared_ptr<VendaAtendimentoStore>& atendimento() const { return atendimento_; }
    void setAtendimento(std::shared_ptr<VendaAtendimentoStore> atendimento) {
        set(atendimento_, std::move(atendimento));
    }

    // Needs a session: the pointer is dereferenced without a check, here and in toString.
    VendaAtendimentoSimpleDto toDto() const {
        return VendaAtendimentoSimpleDto{atendimento_->toDto(), idVenda, observacao, temPagamento, versao};
    }
    QString toString() const {
        return QStringLiteral("atendimento: ") + atendimento_->toString() + QStringLiteral("\n    ");
    }

private:
    std::shared_ptr<VendaAtendimentoStore> atendimento_;
};

namespace VendaAtendimentoSimpleStoreFactory {
inline std::shared_ptr<VendaAtendimentoSimpleStore> fromDto(const VendaAtendimentoSimpleDto& record) {
    return std::make_shared<VendaAtendimentoSimpleStore>(VendaAtendimentoStoreFactory::fromDto(record.atendimento),
                                                         record.idVenda, record.observacao, record.temPagamento,
                                                         record.versao);
}
}  // namespace VendaAtendimentoSimpleStoreFactory
