#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/administrativo/catalogo_online/stores/configuracao_catalogo_store.h"

class QVBoxLayout;

// The periods of one weekday, or of every day at once, edited on copies: nothing reaches the
// configuration before "CONFIRMAR", and dismissing the dialog drops the edits. A weekday's
// period deleted stays in its list, marked, so that the save deletes its row; the all-days
// dialog replaces every day's periods by copies of its own (each with its own id).
class HorarioAtendimentoDialog : public QWidget {
    Q_OBJECT
public:
    // Opens the dialog over `context`: for `dia`, its list of `config`; without a day, one
    // period from 00:00 to 23:59 to copy to every day. True once confirmed.
    static QCoro::Task<bool> show(QWidget* context, QString titulo, std::shared_ptr<ConfiguracaoCatalogoStore> config,
                                  std::optional<EnumDiaAtendimento> dia);

    // "08:00 às 12:00".
    static QString texto(const ConfiguracaoCatalogoHoraAtendimentoStore& horario);

private:
    HorarioAtendimentoDialog(std::shared_ptr<ConfiguracaoCatalogoStore> config, std::optional<EnumDiaAtendimento> dia);

    void refresh();
    // Opens the two pickers; with `horario`, its times change, else a new period joins the
    // list, which is kept in opening order.
    QCoro::Task<> adicionarHorario(std::shared_ptr<ConfiguracaoCatalogoHoraAtendimentoStore> horario = nullptr);
    void remover(const std::shared_ptr<ConfiguracaoCatalogoHoraAtendimentoStore>& horario);
    void confirmar();

    std::shared_ptr<ConfiguracaoCatalogoStore> config_;
    std::optional<EnumDiaAtendimento> dia_;
    HorariosDoDia lista_;
    QVBoxLayout* linhas_;
};
