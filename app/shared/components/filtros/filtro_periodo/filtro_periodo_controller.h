#pragma once

#include <QDateTime>
#include <optional>

#include "app/shared/stores/observable_store.h"

// The period of a listing or report: a start and an end, either of them open, and the preset
// the range matches. Presets end today at 23:59:59 and start at today's midnight minus 0, 7,
// 30, 90, 180 or 360 days of 24 hours: codes 0 ("Hoje") to 5 ("1A"); 6 is any other range.
// Setting a start or an end re-derives the code only while the end is the end of today
// (23:59:59 or 23:59:00): a range that ends another day keeps the code it had.
class FiltroPeriodoController : public ObservableStore {
    Q_OBJECT
public:
    using ObservableStore::ObservableStore;

    static constexpr int kPersonalizado = 6;
    // The chip label and tooltip of each preset, by code.
    static QString rotulo(int codigo);
    static QString dica(int codigo);

    const std::optional<QDateTime>& dataHoraInicial() const { return dataHoraInicial_; }
    const std::optional<QDateTime>& dataHoraFinal() const { return dataHoraFinal_; }
    const std::optional<int>& periodoSelecionado() const { return periodoSelecionado_; }

    void setHoje() { aplicarPreset(0); }
    void set7D() { aplicarPreset(1); }
    void set1M() { aplicarPreset(2); }
    void set3M() { aplicarPreset(3); }
    void set6M() { aplicarPreset(4); }
    void set1A() { aplicarPreset(5); }
    // The preset of `codigo` (0 to 5); any other code is today's.
    void aplicarPreset(int codigo);

    void setDataHoraInicial(const std::optional<QDateTime>& valor);
    void setDataHoraFinal(const std::optional<QDateTime>& valor);
    // Store without re-deriving the code (the fields' clear buttons).
    void setDataHoraInicialSemDerivar(const std::optional<QDateTime>& valor) { set(dataHoraInicial_, valor); }
    void setDataHoraFinalSemDerivar(const std::optional<QDateTime>& valor) { set(dataHoraFinal_, valor); }
    void setPeriodoSelecionado(const std::optional<int>& valor) { set(periodoSelecionado_, valor); }

    // "Data inicial maior que a data final." (for the start) when the end is a second or more
    // before the start; empty otherwise.
    QString erroInicial() const;
    QString erroFinal() const;

    // The end as a query reads it: the whole of its last minute, up to …:59.999, so a record
    // of the end's last second is never left out; none when the end is open.
    std::optional<QDateTime> fimDaConsulta() const;

    QString toString() const;

private:
    // The preset code whose start is `inicio`, against today of `agora`; 6 when none.
    static int codigoDe(const QDateTime& inicio, const QDateTime& agora);
    static bool fimDeHoje(const QDateTime& fim, const QDateTime& agora);
    // The code of the range about to be stored: custom with an open end, the preset of the
    // start while it ends today, else the code it had.
    void derivarCodigo(const std::optional<QDateTime>& inicio, const std::optional<QDateTime>& fim);
    bool invertido() const;

    std::optional<QDateTime> dataHoraInicial_;
    std::optional<QDateTime> dataHoraFinal_;
    std::optional<int> periodoSelecionado_;
};
