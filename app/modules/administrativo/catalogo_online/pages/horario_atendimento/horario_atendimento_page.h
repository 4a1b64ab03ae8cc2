#pragma once

#include <QCoroTask>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "app/modules/administrativo/catalogo_online/pages/horario_atendimento/controllers/horario_atendimento_controller.h"

class QLabel;

// "Horário de atendimento": each weekday's periods ("08:00 às 12:00", one a line) or "Fechado",
// a weekday's dialog on a tap of its row and the all-days dialog above them. Saved with the app
// bar's check, after asking when the catalogue would stay closed; leaving after a dialog asks.
class HorarioAtendimentoPage : public QWidget {
    Q_OBJECT
public:
    // The question asked before saving a catalogue that would never open; true goes on.
    using ConfirmarLojaFechada = std::function<QCoro::Task<bool>(QWidget* context)>;

    // The page edits a copy of `config`.
    HorarioAtendimentoPage(std::shared_ptr<HorarioAtendimentoController> controller, const ConfiguracaoCatalogoStore& config,
                           ConfirmarLojaFechada confirmarLojaFechada, QWidget* parent = nullptr);

    HorarioAtendimentoController& controller() const { return *controller_; }

private:
    void refresh();
    QCoro::Task<> abrirDialogo(std::optional<EnumDiaAtendimento> dia);
    QCoro::Task<bool> confirmarSalvamento();

    std::shared_ptr<HorarioAtendimentoController> controller_;
    ConfirmarLojaFechada confirmarLojaFechada_;
    // Each weekday's lines, Sunday first.
    std::array<QLabel*, 7> dias_{};
};
