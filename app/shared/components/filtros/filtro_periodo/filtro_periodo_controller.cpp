/*
 * Converts between a date range and a preset code. Applying a preset writes both ends through the
 * deriving setters, and each of those recomputes the code from the range about to be stored. The
 * same midnight arithmetic builds and recognises a preset, so a range set today maps back to its
 * own code. Today is read from the clock on each call.
 */
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_controller.h"

#include <array>

#include "app/shared/time/clock.h"
#include "pkg_utils/utils/date_time_utils.h"

namespace filtro_periodo_controller {

// The index is the preset code, so the order must match the lists in rotulo() and dica(): index 2
// is 30 days and "1M".
constexpr std::array<int, 6> kDias{0, 7, 30, 90, 180, 360};

QDateTime meiaNoite(const QDateTime& agora) { return QDateTime(agora.date(), QTime(0, 0)); }

// Today's midnight minus `dias` fixed days of 24 hours, so a clock change in between moves it
// off midnight.
QDateTime inicioDoPreset(int dias, const QDateTime& agora) { return meiaNoite(agora).addSecs(-qint64(dias) * 86400); }

}  // namespace filtro_periodo_controller

QString FiltroPeriodoController::rotulo(int codigo) {
    static const QStringList rotulos{"Hoje", "7D", "1M", "3M", "6M", "1A"};
    // QStringList::value gives an empty text for a code outside the list, kPersonalizado included.
    return rotulos.value(codigo);
}

QString FiltroPeriodoController::dica(int codigo) {
    static const QStringList dicas{"Hoje", "7 dias", QString::fromUtf8("1 mês"), "3 meses", "6 meses", "1 ano"};
    return dicas.value(codigo);
}

int FiltroPeriodoController::codigoDe(const QDateTime& inicio, const QDateTime& agora) {
    using namespace filtro_periodo_controller;
    // The whole instant is compared, to the millisecond: with today at 14 December, a start of 7
    // December 00:00 gives 1, and one second later gives 6.
    for (int codigo = 0; codigo < int(kDias.size()); ++codigo)
        if (inicio.toMSecsSinceEpoch() == inicioDoPreset(kDias[codigo], agora).toMSecsSinceEpoch()) return codigo;
    return kPersonalizado;
}

bool FiltroPeriodoController::fimDeHoje(const QDateTime& fim, const QDateTime& agora) {
    return fim == QDateTime(agora.date(), QTime(23, 59, 59)) || fim == QDateTime(agora.date(), QTime(23, 59, 0));
}

void FiltroPeriodoController::aplicarPreset(int codigo) {
    using namespace filtro_periodo_controller;
    const int dias = kDias[size_t(codigo >= 0 && codigo < int(kDias.size()) ? codigo : 0)];
    action([&] {
        const QDateTime agora = Clock::current().now();
        // The start goes first. With an old end on another day this call keeps the old code; the
        // end stored next is today's, so the code is then derived from the new start.
        setDataHoraInicial(inicioDoPreset(dias, agora));
        setDataHoraFinal(QDateTime(agora.date(), QTime(23, 59, 59)));
    });
}

void FiltroPeriodoController::derivarCodigo(const std::optional<QDateTime>& inicio, const std::optional<QDateTime>& fim) {
    const QDateTime agora = Clock::current().now();
    if (!inicio || !fim)
        set(periodoSelecionado_, std::optional<int>(kPersonalizado));
    else if (fimDeHoje(*fim, agora))
        set(periodoSelecionado_, std::optional<int>(codigoDe(*inicio, agora)));
}

void FiltroPeriodoController::setDataHoraInicial(const std::optional<QDateTime>& valor) {
    action([&] {
        derivarCodigo(valor, dataHoraFinal_);
        set(dataHoraInicial_, valor);
    });
}

void FiltroPeriodoController::setDataHoraFinal(const std::optional<QDateTime>& valor) {
    action([&] {
        derivarCodigo(dataHoraInicial_, valor);
        set(dataHoraFinal_, valor);
    });
}

bool FiltroPeriodoController::invertido() const {
    // secsTo drops the fraction: an end 999 ms before the start gives 0 and passes, 1000 ms gives
    // -1. An open end is not inverted.
    return dataHoraInicial_ && dataHoraFinal_ && dataHoraInicial_->secsTo(*dataHoraFinal_) <= -1;
}

QString FiltroPeriodoController::erroInicial() const {
    return invertido() ? QStringLiteral("Data inicial maior que a data final.") : QString();
}

QString FiltroPeriodoController::erroFinal() const {
    return invertido() ? QStringLiteral("Data final menor que a data inicial.") : QString();
}

std::optional<QDateTime> FiltroPeriodoController::fimDaConsulta() const {
    if (!dataHoraFinal_) return std::nullopt;
    return DateTimeUtils::endOfMinute(*dataHoraFinal_);
}

QString FiltroPeriodoController::toString() const {
    const auto texto = [](const std::optional<QDateTime>& d) {
        return d ? d->toString(Qt::ISODateWithMs) : QStringLiteral("null");
    };
    return QStringLiteral("dataHoraInicial: %1\ndataHoraFinal: %2\nperiodoSelecionado: %3")
        .arg(texto(dataHoraInicial_), texto(dataHoraFinal_),
             periodoSelecionado_ ? QString::number(*periodoSelecionado_) : QStringLiteral("null"));
}
