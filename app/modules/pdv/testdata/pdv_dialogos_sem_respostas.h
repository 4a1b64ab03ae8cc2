#pragma once

// The counter's dialogs as a test that opens none of them answers: every question closed
// without an answer. Test doubles derive from it and script only the dialogs their case opens.

#include "app/modules/pdv/interfaces/i_pdv_dialogos.h"

class PdvDialogosSemRespostas : public IPdvDialogos {
public:
    QCoro::Task<std::optional<double>> informarQuantidade(std::shared_ptr<VendaItemStore>,
                                                          std::function<std::optional<QString>(double)>) override {
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<double>> confirmarQuantidade(double) override { co_return std::nullopt; }
    QCoro::Task<std::optional<double>> confirmarPrecoVenda(std::shared_ptr<VendaItemStore>) override {
        co_return std::nullopt;
    }
    QCoro::Task<double> pesando(std::function<QCoro::Task<double>()>) override { co_return 0.0; }
    QCoro::Task<OpcaoFalhaBalanca> falhaBalanca(const QString&) override { co_return OpcaoFalhaBalanca::nenhuma; }
};
