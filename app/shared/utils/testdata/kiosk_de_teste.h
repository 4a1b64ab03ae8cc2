#pragma once

#include <QWidget>
#include <vector>

#include "app/shared/utils/i_autoatendimento_kiosk.h"

// A kiosk whose lock a test sets by hand and whose administrator answers as the test says.
class KioskDeTeste : public IAutoatendimentoKiosk {
public:
    bool autoatendimentoAtivo() const override { return ativo; }
    void setAutoatendimentoAtivo(bool valor) override { ativo = valor; }
    QCoro::Task<bool> autorizarAberturaConfiguracao(QWidget* context) override {
        contextosPerguntados.push_back(context);
        co_return autoriza;
    }

    bool ativo = false;
    bool autoriza = false;
    std::vector<QWidget*> contextosPerguntados;
};
