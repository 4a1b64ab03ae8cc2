#include "app/modules/administrativo/operadores/submodules/log_autenticacao/controllers/log_autenticacao_controller.h"

#include <algorithm>

#include "app/modules/produto/utils/busca_por_palavras.h"
#include "pkg_utils/extensions/date_time_extension.h"

LogAutenticacaoController::LogAutenticacaoController(std::shared_ptr<ILogAutenticacaoService> service)
    : service_(std::move(service)) {}

QString LogAutenticacaoController::chaveDeBusca(const RegistroAutenticacaoDto& registro) {
    const QDateTime criado = registro.base ? registro.base->dataHoraCriado : QDateTime();
    const QStringList textos{EnumTipoAutenticacaoExtension::descricao(registro.tipoAutenticacao),
                             registro.detalhes,
                             registro.operadorLogado.nome,
                             registro.operadorAutorizador ? registro.operadorAutorizador->nome : QString(),
                             registro.nomeDispositivo,
                             criado.isValid() ? DateTimeExtension::formatted(criado) : QString()};
    return BuscaPorPalavras::normalizado(textos.join(QLatin1Char('\n')));
}

void LogAutenticacaoController::load(FiltroRegistrosAutenticacao filtro) {
    filtro.mostrarTentativasNegadas = mostrarTentativasNegadas_;
    QList<RegistroAutenticacaoDto> lidos = service_->getRegistros(filtro);
    // Newest first; a row without a time is the oldest.
    std::stable_sort(lidos.begin(), lidos.end(), [](const RegistroAutenticacaoDto& a, const RegistroAutenticacaoDto& b) {
        const QDateTime ta = a.base ? a.base->dataHoraCriado : QDateTime();
        const QDateTime tb = b.base ? b.base->dataHoraCriado : QDateTime();
        if (!tb.isValid()) return ta.isValid();
        return ta.isValid() && ta > tb;
    });
    logs_ = std::move(lidos);
    chaves_.clear();
    chaves_.reserve(logs_.size());
    for (const RegistroAutenticacaoDto& registro : logs_) chaves_ << chaveDeBusca(registro);
    filtrar(false);
}

void LogAutenticacaoController::setSearch(const QString& search) {
    const QStringList anteriores = palavras_;
    search_ = search;
    palavras_ = BuscaPorPalavras::palavras(search);
    // A keystroke that only lengthens the words (or adds one) narrows what is shown already.
    bool estreita = !anteriores.isEmpty() && palavras_.size() >= anteriores.size();
    for (qsizetype i = 0; estreita && i < anteriores.size(); ++i) estreita = palavras_[i].contains(anteriores[i]);
    filtrar(estreita);
}

void LogAutenticacaoController::setMostrarTentativasNegadas(bool mostrar) {
    if (mostrarTentativasNegadas_ == mostrar) return;
    mostrarTentativasNegadas_ = mostrar;
    emit mostrarTentativasNegadasChanged(mostrar);
}

void LogAutenticacaoController::filtrar(bool aPartirDoAnterior) {
    QList<qsizetype> candidatos;
    if (aPartirDoAnterior) {
        candidatos = exibidos_;
    } else {
        candidatos.reserve(logs_.size());
        for (qsizetype i = 0; i < logs_.size(); ++i) candidatos << i;
    }
    QList<qsizetype> achados;
    achados.reserve(candidatos.size());
    for (const qsizetype i : candidatos) {
        const QString& chave = chaves_[i];
        if (std::all_of(palavras_.cbegin(), palavras_.cend(), [&chave](const QString& p) { return chave.contains(p); }))
            achados << i;
    }
    exibidos_ = std::move(achados);
    emit logsDisplayChanged();
}

QList<RegistroAutenticacaoDto> LogAutenticacaoController::logsDisplay() const {
    QList<RegistroAutenticacaoDto> display;
    display.reserve(exibidos_.size());
    for (const qsizetype i : exibidos_) display << logs_[i];
    return display;
}
