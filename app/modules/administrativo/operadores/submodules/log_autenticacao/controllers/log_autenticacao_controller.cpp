/*
 * Keeps the log in memory and searches it without going back to the service. A load sorts the rows
 * and builds, in the same order, one search text per row, its offset and its letter mask; a search
 * splits the typed text into words and prepares their bytes and masks likewise. Both end in
 * `filtrar`, which rewrites the positions shown and emits `logsDisplayChanged`. Positions refer to
 * the current `logs_`, so replacing the rows calls for a full filter.
 */
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/controllers/log_autenticacao_controller.h"

#include <algorithm>
#include <numeric>

#include "app/modules/produto/utils/busca_por_palavras.h"
#include "pkg_utils/extensions/date_time_extension.h"

LogAutenticacaoController::LogAutenticacaoController(std::shared_ptr<ILogAutenticacaoService> service)
    : service_(std::move(service)) {}

QString LogAutenticacaoController::chaveDeBusca(const RegistroAutenticacaoDto& registro) {
    // A missing operator or time still leaves its empty text in the list, so the key has six parts
    // for every row. The line break between parts keeps a word from matching across the end of one
    // text and the start of the next.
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
    aplicar(ler(std::move(filtro), mostrarTentativasNegadas_));
}

QList<RegistroAutenticacaoDto> LogAutenticacaoController::ler(FiltroRegistrosAutenticacao filtro,
                                                              bool mostrarTentativasNegadas) const {
    // The argument replaces whatever the filter carried. It is passed in rather than read from the
    // member, which the page's thread may change during the read.
    filtro.mostrarTentativasNegadas = mostrarTentativasNegadas;
    return service_->getRegistros(filtro);
}

void LogAutenticacaoController::aplicar(QList<RegistroAutenticacaoDto> lidos) {
    // Newest first; a row without a time is the oldest.
    std::stable_sort(lidos.begin(), lidos.end(), [](const RegistroAutenticacaoDto& a, const RegistroAutenticacaoDto& b) {
        const QDateTime ta = a.base ? a.base->dataHoraCriado : QDateTime();
        const QDateTime tb = b.base ? b.base->dataHoraCriado : QDateTime();
        // Without a time on `b`, `a` goes first only if it has one. Two rows without a time
        // compare as equal, as a strict ordering demands, and the stable sort keeps them as read.
        if (!tb.isValid()) return ta.isValid();
        return ta.isValid() && ta > tb;
    });
    logs_ = std::move(lidos);
    chaves_.clear();
    letras_.clear();
    letras_.reserve(static_cast<size_t>(logs_.size()));
    // One entry more than there are rows, so that row i always spans `inicios_[i]` to `inicios_[i
    // + 1]`. Keys "caixa" and "mesa" would give "caixa\nmesa\n" and the offsets 0, 6 and 11.
    inicios_.assign(1, 0);
    inicios_.reserve(static_cast<size_t>(logs_.size()) + 1);
    for (const RegistroAutenticacaoDto& registro : logs_) {
        const std::string chave = chaveDeBusca(registro).toStdString();
        letras_.push_back(letrasDe(chave));
        chaves_ += chave;
        chaves_ += '\n';
        inicios_.push_back(chaves_.size());
    }
    // `exibidos_` still holds positions in the old rows, so it cannot be narrowed here.
    filtrar(false);
}

void LogAutenticacaoController::setSearch(const QString& search) {
    const QStringList anteriores = palavras_;
    search_ = search;
    palavras_ = BuscaPorPalavras::palavras(search);
    palavrasUtf8_.clear();
    letrasPalavras_.clear();
    for (const QString& palavra : std::as_const(palavras_)) {
        palavrasUtf8_.push_back(palavra.toStdString());
        letrasPalavras_.push_back(letrasDe(palavrasUtf8_.back()));
    }
    // A keystroke that only lengthens the words (or adds one) narrows what is shown already.
    bool estreita = !anteriores.isEmpty() && palavras_.size() >= anteriores.size();
    // Words are compared by place: from "cai" to "caix" or "cai jo" each old word is inside the
    // new one, so no hidden row can come back. From "cai" to "ca" rows may return, and all of them
    // are searched again.
    for (qsizetype i = 0; estreita && i < anteriores.size(); ++i) estreita = palavras_[i].contains(anteriores[i]);
    filtrar(estreita);
}

void LogAutenticacaoController::setMostrarTentativasNegadas(bool mostrar) {
    // A repeated value emits nothing. A change leaves the rows shown as they are; it counts from
    // the next read.
    if (mostrarTentativasNegadas_ == mostrar) return;
    mostrarTentativasNegadas_ = mostrar;
    emit mostrarTentativasNegadasChanged(mostrar);
}

// The view points into `chaves_` and is valid only until the next `aplicar`. It includes the
// closing line break.
std::string_view LogAutenticacaoController::chave(qsizetype linha) const {
    const size_t inicio = inicios_[static_cast<size_t>(linha)];
    return std::string_view(chaves_).substr(inicio, inicios_[static_cast<size_t>(linha) + 1] - inicio);
}

namespace {
// The bit of a letter a-z or digit; none for any other byte.
quint64 bitDe(char c) {
    // Letters take bits 0 to 25 and digits 26 to 35, so "b2" gives bits 1 and 28.
    if (c >= 'a' && c <= 'z') return quint64{1} << (c - 'a');
    if (c >= '0' && c <= '9') return quint64{1} << (26 + (c - '0'));
    return 0;
}
bool soUmaLetra(const std::string& palavra) { return palavra.size() == 1 && bitDe(palavra[0]) != 0; }
}  // namespace

quint64 LogAutenticacaoController::letrasDe(std::string_view texto) {
    quint64 letras = 0;
    for (const char c : texto) letras |= bitDe(c);
    return letras;
}

bool LogAutenticacaoController::contemTodas(qsizetype linha, size_t aPartirDaPalavra) const {
    // The masks of all words are tested first, being cheaper than a text search. A mask can only
    // rule a row out: "aco" and "oca" share one, so the bytes are searched afterwards. Bytes other
    // than a-z and digits have no bit and are left to that search.
    const quint64 letras = letras_[static_cast<size_t>(linha)];
    for (size_t p = aPartirDaPalavra; p < palavrasUtf8_.size(); ++p)
        if ((letras & letrasPalavras_[p]) != letrasPalavras_[p]) return false;
    const std::string_view texto = chave(linha);
    for (size_t p = aPartirDaPalavra; p < palavrasUtf8_.size(); ++p)
        if (!soUmaLetra(palavrasUtf8_[p]) && texto.find(palavrasUtf8_[p]) == std::string_view::npos) return false;
    return true;
}

void LogAutenticacaoController::filtrar(bool aPartirDoAnterior) {
    QList<qsizetype> achados;
    if (palavrasUtf8_.empty()) {
        achados.resize(logs_.size());
        std::iota(achados.begin(), achados.end(), qsizetype{0});
    } else if (aPartirDoAnterior) {
        achados.reserve(exibidos_.size());
        for (const qsizetype linha : std::as_const(exibidos_))
            if (contemTodas(linha, 0)) achados << linha;
    } else if (soUmaLetra(palavrasUtf8_.front())) {
        // A single letter tends to occur in many rows, where the scan below would stop at nearly
        // each one; its bit answers without reading the text.
        achados.reserve(logs_.size());
        for (qsizetype linha = 0; linha < logs_.size(); ++linha)
            if (contemTodas(linha, 0)) achados << linha;
    } else {
        // One scan of the whole text for the first word; each row it lands in is then asked
        // for the other words, and the scan goes on at the next row.
        const std::string_view todas(chaves_);
        const std::string& primeira = palavrasUtf8_.front();
        // The hits come in order, so the row of each is found by walking on from the last.
        achados.reserve(logs_.size());
        size_t de = 0;
        qsizetype linha = 0;
        while (true) {
            const size_t achou = todas.find(primeira, de);
            if (achou == std::string_view::npos) break;
            while (inicios_[static_cast<size_t>(linha) + 1] <= achou) ++linha;
            const size_t fim = inicios_[static_cast<size_t>(linha) + 1];
            // The row's last byte is its line break, so a hit must end before it. Searching "mesa"
            // in "caixa\nmesa\n" lands at 6, row 1, and 6 + 4 is below 11. A hit that reaches the
            // break is not this row's, and the scan resumes one byte later.
            const bool dentro = achou + primeira.size() < fim;
            // The scan has already found word 0, so only the words from 1 on are asked for.
            if (dentro && contemTodas(linha, 1)) achados << linha;
            de = dentro ? fim : achou + 1;
        }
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
