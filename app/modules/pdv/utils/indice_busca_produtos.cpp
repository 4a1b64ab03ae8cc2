#include "app/modules/pdv/utils/indice_busca_produtos.h"

#include <QStringMatcher>
#include <QThread>
#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <numeric>
#include <optional>
#include <thread>

#include "app/modules/produto/utils/busca_por_palavras.h"
#include "pkg_utils/utils/release_off_ui_thread.h"

namespace {
// Never part of a folded description (they are single-line texts), so no word spans two.
constexpr QChar kSeparador(u'\n');
// Shorter words are in most descriptions: a search over the whole text would stop at nearly
// every product, so each description is checked in turn instead.
constexpr qsizetype kPalavraRara = 3;

// A folded character's bit: one of its own for each of a to z and 0 to 9, one of 28 shared by
// the rest.
bool temBitProprio(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'); }
quint64 bitDoCaractere(char16_t c) {
    if (c >= u'a' && c <= u'z') return quint64(1) << (c - u'a');
    if (c >= u'0' && c <= u'9') return quint64(1) << (26 + c - u'0');
    return quint64(1) << (36 + c % 28);
}

quint64 caracteresDe(QStringView texto) {
    quint64 bits = 0;
    for (const QChar c : texto) bits |= bitDoCaractere(c.unicode());
    return bits;
}

// A folded description made ready to lie among the others: a separator inside it would let a
// word span two products, so it becomes a blank; gives the description's character bits.
quint64 separadaDasOutras(QChar* descricao, qsizetype tamanho) {
    quint64 caracteres = 0;
    for (qsizetype c = 0; c < tamanho; ++c) {
        if (descricao[c] == kSeparador) descricao[c] = QLatin1Char(' ');
        caracteres |= bitDoCaractere(descricao[c].unicode());
    }
    return caracteres;
}

// Eight characters of a text from `inicio` in one number that orders as they do, the missing
// ones as 0.
using Pedaco = unsigned __int128;
constexpr qsizetype kCaracteresPorPedaco = 8;
Pedaco pedaco(QStringView texto, qsizetype inicio) {
    Pedaco chave = 0;
    for (qsizetype c = inicio; c < inicio + kCaracteresPorPedaco; ++c)
        chave = (chave << 16) | (c < texto.size() ? texto[c].unicode() : 0);
    return chave;
}

// The positions 0 to total - 1 in the order of their texts (code unit by code unit, a text
// before the longer ones it begins), equal texts by position. Sorted eight characters at a
// time, each round on the numbers alone and only the tied runs going on to the next eight: a
// catalogue's descriptions share long beginnings, and comparing whole texts read the large
// text again at every comparison.
template <typename Texto>
std::vector<int> ordemDasDobradas(int inicio, int fim, const Texto& texto) {
    struct Chave {
        Pedaco pedaco;
        int posicao;
        bool operator<(const Chave& outra) const {
            return pedaco != outra.pedaco ? pedaco < outra.pedaco : posicao < outra.posicao;
        }
    };
    std::vector<Chave> chaves(static_cast<size_t>(fim - inicio));
    for (int i = inicio; i < fim; ++i) chaves[size_t(i - inicio)].posicao = i;
    struct Trecho {
        size_t inicio, fim;
        qsizetype profundidade;
    };
    std::vector<Trecho> pendentes{{0, chaves.size(), 0}};
    while (!pendentes.empty()) {
        const Trecho t = pendentes.back();
        pendentes.pop_back();
        for (size_t k = t.inicio; k < t.fim; ++k) chaves[k].pedaco = pedaco(texto(chaves[k].posicao), t.profundidade);
        std::sort(chaves.begin() + qsizetype(t.inicio), chaves.begin() + qsizetype(t.fim));
        for (size_t a = t.inicio; a < t.fim;) {
            size_t b = a + 1;
            while (b < t.fim && chaves[b].pedaco == chaves[a].pedaco) ++b;
            if (b - a > 1) {
                const auto terminados = [&](size_t k) { return texto(chaves[k].posicao).size() <= t.profundidade + kCaracteresPorPedaco; };
                bool todosTerminados = true;
                for (size_t k = a; k < b && todosTerminados; ++k) todosTerminados = terminados(k);
                if (!todosTerminados) {
                    pendentes.push_back({a, b, t.profundidade + kCaracteresPorPedaco});
                } else {
                    // Alike to their ends but for missing characters against zeros: the shorter first.
                    std::sort(chaves.begin() + qsizetype(a), chaves.begin() + qsizetype(b), [&](const Chave& x, const Chave& y) {
                        const qsizetype tx = texto(x.posicao).size(), ty = texto(y.posicao).size();
                        return tx != ty ? tx < ty : x.posicao < y.posicao;
                    });
                }
            }
            a = b;
        }
    }
    std::vector<int> ordem;
    ordem.reserve(chaves.size());
    for (const Chave& chave : chaves) ordem.push_back(chave.posicao);
    return ordem;
}
// A long catalogue is sorted as consecutive blocks at once, which are then merged in the same
// order (code unit by code unit, a text before the longer ones it begins, equal texts by
// position): a block holds lower positions than the next, so the merge keeps equal texts in
// the order read.
constexpr int kDobradasPorBloco = 20000;

// Where two texts first differ (the shorter one's size when it begins the other), four code
// units at a time over the long beginnings a catalogue's descriptions share.
qsizetype primeiraDiferenca(QStringView x, QStringView y) {
    const qsizetype comum = std::min(x.size(), y.size());
    qsizetype i = 0;
    for (quint64 a = 0, b = 0; i + 4 <= comum; i += 4) {
        std::memcpy(&a, x.data() + i, sizeof a);
        std::memcpy(&b, y.data() + i, sizeof b);
        if (a != b) break;
    }
    while (i < comum && x[i] == y[i]) ++i;
    return i;
}

constexpr int kMaximoDeBlocos = 4;

// `preparar(bloco, inicio, fim)` makes the texts of the positions inicio to fim - 1 on the thread
// that sorts them, before they are sorted.
template <typename Preparar, typename Texto>
std::vector<int> ordemDasDobradasEmBlocos(int total, const Preparar& preparar, const Texto& texto) {
    const int blocos = std::clamp(std::min(QThread::idealThreadCount(), total / kDobradasPorBloco), 1, kMaximoDeBlocos);
    if (blocos == 1) {
        preparar(0, 0, total);
        return ordemDasDobradas(0, total, texto);
    }
    std::vector<std::vector<int>> ordens(static_cast<size_t>(blocos));
    const auto ordenarBloco = [&](int b) {
        const int inicio = int(qint64(total) * b / blocos), fim = int(qint64(total) * (b + 1) / blocos);
        preparar(b, inicio, fim);
        ordens[size_t(b)] = ordemDasDobradas(inicio, fim, texto);
    };
    {
        std::vector<std::jthread> outros;
        for (int b = 1; b < blocos; ++b) outros.emplace_back(ordenarBloco, b);
        ordenarBloco(0);
    }
    const auto antes = [&](int a, int b) {
        const QStringView x = texto(a), y = texto(b);
        const qsizetype i = primeiraDiferenca(x, y);
        if (i < x.size() && i < y.size()) return x[i].unicode() < y[i].unicode();
        return x.size() != y.size() ? x.size() < y.size() : a < b;
    };
    // Neighbouring blocks are merged in pairs, the pairs of a round at once.
    while (ordens.size() > 1) {
        std::vector<std::vector<int>> juntas((ordens.size() + 1) / 2);
        const auto juntar = [&](size_t par) {
            if (2 * par + 1 == ordens.size()) {
                juntas[par] = std::move(ordens[2 * par]);
                return;
            }
            const std::vector<int>& x = ordens[2 * par];
            const std::vector<int>& y = ordens[2 * par + 1];
            juntas[par].reserve(x.size() + y.size());
            std::merge(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(juntas[par]), antes);
        };
        {
            std::vector<std::jthread> outros;
            for (size_t par = 1; par < juntas.size(); ++par) outros.emplace_back(juntar, par);
            juntar(0);
        }
        ordens.swap(juntas);
    }
    return std::move(ordens.front());
}
}  // namespace

IndiceBuscaProdutos::IndiceBuscaProdutos(const QList<ProdutoPdv>& produtos) {
    inicios_.reserve(size_t(produtos.size()) + 1);
    caracteres_.reserve(size_t(produtos.size()));
    QString dobrada;
    for (int posicao = 0; posicao < int(produtos.size()); ++posicao) {
        dobrada.resize(0);
        BuscaPorPalavras::acrescentarNormalizado(dobrada, produtos[posicao]->descricao);
        acrescentarDescricao(dobrada);
        acrescentarCodigoBalanca(*produtos[posicao], posicao);
    }
    inicios_.push_back(texto_.size());
    mapearCodigos(int(produtos.size()), [&produtos](int posicao) -> const ProdutoPdvDto& { return *produtos[posicao]; });
}

template <typename Registro>
void IndiceBuscaProdutos::mapearCodigos(int total, const Registro& registro) {
    qsizetype quantos = 0, tamanho = 0;
    for (int i = 0; i < total; ++i)
        for (const QString& codigo : registro(i).codigosBarras) {
            ++quantos;
            tamanho += codigo.size();
        }
    codigos_.reserve(tamanho);
    iniciosCodigos_.reserve(size_t(quantos) + 1);
    portadores_.reserve(size_t(quantos));
    for (int i = 0; i < total; ++i)
        for (const QString& codigo : registro(i).codigosBarras) {
            iniciosCodigos_.push_back(codigos_.size());
            codigos_ += codigo;
            portadores_.push_back(i);
        }
    iniciosCodigos_.push_back(codigos_.size());
    if (quantos == 0) return;
    // At most half full, so a code's run of taken slots stays short.
    size_t capacidade = 16;
    while (capacidade < size_t(quantos) * 2) capacidade *= 2;
    tabelaCodigos_.assign(capacidade, {});
    mesmoCodigo_.assign(size_t(quantos), -1);
    for (qsizetype k = 0; k < quantos; ++k) {
        const QStringView texto = codigo(k);
        const size_t hash = qHash(texto);
        EntradaCodigo& entrada = tabelaCodigos_[vagaDoCodigo(texto, hash)];
        if (entrada.codigo == 0) {
            entrada = {quint32(hash >> 32), quint32(k + 1)};
        } else {
            // Chained right after the first occurrence: the lookup sorts its products anyway.
            int& seguinte = mesmoCodigo_[size_t(entrada.codigo - 1)];
            mesmoCodigo_[size_t(k)] = seguinte;
            seguinte = int(k);
        }
    }
}

size_t IndiceBuscaProdutos::vagaDoCodigo(QStringView procurado, size_t hash) const {
    const size_t mascara = tabelaCodigos_.size() - 1;
    size_t vaga = hash & mascara;
    for (; tabelaCodigos_[vaga].codigo != 0; vaga = (vaga + 1) & mascara) {
        const EntradaCodigo& entrada = tabelaCodigos_[vaga];
        if (entrada.hash == quint32(hash >> 32) && codigo(qsizetype(entrada.codigo) - 1) == procurado) break;
    }
    return vaga;
}

QStringView IndiceBuscaProdutos::codigo(qsizetype k) const {
    const qsizetype inicio = iniciosCodigos_[size_t(k)];
    return QStringView(codigos_.constData() + inicio, iniciosCodigos_[size_t(k) + 1] - inicio);
}

IndiceBuscaProdutos::Ordenados IndiceBuscaProdutos::ordenar(std::vector<ProdutoPdvDto> lidos) {
    const int total = int(lidos.size());
    Ordenados ordenados;
    IndiceBuscaProdutos& indice = ordenados.indice;
    // The barcodes are mapped to the records' places as read, where the records lie one after
    // the other, while the descriptions are folded, sorted and laid out (the two touch nothing
    // in common); the records keep their place when the list moves into its block below.
    // The label-scale codes are gathered here too, in the order read, so the sorted list below is
    // laid out without touching each record again out of order.
    const ProdutoPdvDto* registros = lidos.data();
    std::vector<std::pair<qint64, int>> codigosBalanca;
    const auto mapearCodigos = [&indice, &codigosBalanca, registros, total] {
        indice.mapearCodigos(total, [registros](int lido) -> const ProdutoPdvDto& { return registros[lido]; });
        for (int lido = 0; lido < total; ++lido)
            if (const std::optional<qint64>& codigo = registros[lido].codigoProdutoBalancaEtiquetadora)
                codigosBalanca.emplace_back(*codigo, lido);
    };
    std::optional<std::jthread> codigosAoLado;
    if (total >= kDobradasPorBloco && QThread::idealThreadCount() > 1) codigosAoLado.emplace(mapearCodigos);
    else mapearCodigos();
    // The descriptions folded once, in the order read, each block's into a text of its own made
    // by the thread that sorts the block, with their character bits.
    std::array<QString, kMaximoDeBlocos> textos;
    std::vector<QStringView> dobradas(static_cast<size_t>(total));
    std::vector<quint64> caracteres(static_cast<size_t>(total));
    const auto dobrar = [&](int bloco, int inicio, int fim) {
        QString& texto = textos[size_t(bloco)];
        std::vector<qsizetype> fins;
        fins.reserve(size_t(fim - inicio));
        for (int i = inicio; i < fim; ++i) {
            BuscaPorPalavras::acrescentarNormalizado(texto, lidos[size_t(i)].descricao);
            fins.push_back(texto.size());
        }
        QChar* dobrado = texto.data();
        for (qsizetype i = inicio, depois = 0; i < fim; ++i) {
            const qsizetype comeco = depois;
            depois = fins[size_t(i - inicio)];
            dobradas[size_t(i)] = QStringView(dobrado + comeco, depois - comeco);
            caracteres[size_t(i)] = caracteresDe(dobradas[size_t(i)]);
        }
    };
    const auto dobrada = [&dobradas](int i) { return dobradas[size_t(i)]; };
    std::vector<int> ordem = ordemDasDobradasEmBlocos(total, dobrar, dobrada);
    // The records stay where they were read; only the list takes the sorted order. Whoever drops
    // the last pointer into them (the counter's list, its grid's model, a sale line), the
    // hundreds of thousands of records are freed off the interface thread.
    using Registros = std::vector<ProdutoPdvDto>;
    const std::shared_ptr<Registros> bloco(new Registros(std::move(lidos)), [](Registros* registros) {
        releaseOffUiThread(std::unique_ptr<Registros>(registros));
    });
    qsizetype tamanho = total;
    for (const QString& texto : textos) tamanho += texto.size();
    indice.texto_.resize(tamanho);
    indice.inicios_.reserve(size_t(total) + 1);
    indice.caracteres_.reserve(size_t(total));
    ordenados.produtos.reserve(total);
    std::vector<int> posicaoDoLido(static_cast<size_t>(total));
    QChar* const texto = indice.texto_.data();
    qsizetype fim = 0;
    for (int posicao = 0; posicao < total; ++posicao) {
        const int lido = ordem[size_t(posicao)];
        posicaoDoLido[size_t(lido)] = posicao;
        const QStringView descricao = dobradas[size_t(lido)];
        indice.inicios_.push_back(fim);
        std::copy(descricao.cbegin(), descricao.cend(), texto + fim);
        // Sorted as folded; only a description whose bits may hold a separator is looked at again.
        quint64 bits = caracteres[size_t(lido)];
        if (bits & bitDoCaractere(kSeparador.unicode())) bits = separadaDasOutras(texto + fim, descricao.size());
        indice.caracteres_.push_back(bits);
        fim += descricao.size();
        texto[fim++] = kSeparador;
        ordenados.produtos << ProdutoPdv(bloco, &(*bloco)[size_t(lido)]);
    }
    indice.inicios_.push_back(indice.texto_.size());
    codigosAoLado.reset();
    // Each place as read becomes the record's place in the list.
    for (int& portador : indice.portadores_) portador = posicaoDoLido[size_t(portador)];
    // A scale code carried by several products keeps the first of them in the list.
    for (const auto& [codigo, lido] : codigosBalanca) {
        const int posicao = posicaoDoLido[size_t(lido)];
        const auto dono = indice.porCodigoBalanca_.find(codigo);
        if (dono == indice.porCodigoBalanca_.end()) indice.porCodigoBalanca_.insert(codigo, posicao);
        else if (posicao < *dono) *dono = posicao;
    }
    return ordenados;
}

void IndiceBuscaProdutos::acrescentarDescricao(QStringView dobrada) {
    inicios_.push_back(texto_.size());
    const qsizetype inicio = texto_.size();
    texto_ += dobrada;
    texto_ += kSeparador;
    caracteres_.push_back(separadaDasOutras(texto_.data() + inicio, dobrada.size()));
}

void IndiceBuscaProdutos::acrescentarCodigoBalanca(const ProdutoPdvDto& produto, int posicao) {
    const std::optional<qint64>& codigo = produto.codigoProdutoBalancaEtiquetadora;
    if (codigo && !porCodigoBalanca_.contains(*codigo)) porCodigoBalanca_.insert(*codigo, posicao);
}

std::optional<int> IndiceBuscaProdutos::comCodigoBalanca(qint64 codigo) const {
    if (const auto dono = porCodigoBalanca_.constFind(codigo); dono != porCodigoBalanca_.cend()) return *dono;
    return std::nullopt;
}

QList<int> IndiceBuscaProdutos::comCodigoBarras(const QString& procurado) const {
    QList<int> portadores;
    if (tabelaCodigos_.empty()) return portadores;
    const EntradaCodigo& entrada = tabelaCodigos_[vagaDoCodigo(procurado, qHash(QStringView(procurado)))];
    if (entrada.codigo == 0) return portadores;
    for (int k = int(entrada.codigo) - 1; k >= 0; k = mesmoCodigo_[size_t(k)]) portadores << portadores_[size_t(k)];
    // A product carrying the code twice is given once; sorting first keeps a code carried by
    // thousands of products from being searched for each of them.
    std::sort(portadores.begin(), portadores.end());
    portadores.erase(std::unique(portadores.begin(), portadores.end()), portadores.end());
    return portadores;
}

QStringView IndiceBuscaProdutos::descricao(int posicao) const {
    const qsizetype inicio = inicios_[size_t(posicao)];
    return QStringView(texto_.constData() + inicio, inicios_[size_t(posicao) + 1] - 1 - inicio);
}

int IndiceBuscaProdutos::tamanho() const { return inicios_.empty() ? 0 : int(inicios_.size()) - 1; }

std::vector<int> IndiceBuscaProdutos::comTodasAsPalavras(const QStringList& palavras,
                                                         const std::vector<int>* candidatos) const {
    std::vector<int> encontrados;
    // A description lacking a character of a word cannot hold the word; when every word is a
    // single letter or digit, having its bit is holding it.
    quint64 exigidos = 0;
    bool bastamOsCaracteres = true;
    for (const QString& palavra : palavras) {
        exigidos |= caracteresDe(palavra);
        bastamOsCaracteres = bastamOsCaracteres && palavra.size() == 1 && temBitProprio(palavra.front().unicode());
    }
    const auto todas = [&](int posicao) {
        if ((caracteres_[size_t(posicao)] & exigidos) != exigidos) return false;
        if (bastamOsCaracteres) return true;
        const QStringView texto = descricao(posicao);
        return std::all_of(palavras.cbegin(), palavras.cend(), [texto](const QString& palavra) { return texto.contains(palavra); });
    };
    if (candidatos) {
        for (const int posicao : *candidatos)
            if (todas(posicao)) encontrados.push_back(posicao);
        return encontrados;
    }
    const int total = tamanho();
    if (palavras.isEmpty()) {
        encontrados.resize(size_t(total));
        std::iota(encontrados.begin(), encontrados.end(), 0);
        return encontrados;
    }
    const QString maisLonga = *std::max_element(palavras.cbegin(), palavras.cend(),
                                                [](const QString& a, const QString& b) { return a.size() < b.size(); });
    if (maisLonga.size() < kPalavraRara) {
        for (int posicao = 0; posicao < total; ++posicao)
            if (todas(posicao)) encontrados.push_back(posicao);
        return encontrados;
    }
    // The longest word is the rarest: one pass over the whole text finds its products, and the
    // other words are checked on each of those alone.
    const QStringMatcher busca(maisLonga);
    auto depois = inicios_.cbegin();
    for (qsizetype achado = busca.indexIn(texto_, 0); achado >= 0;) {
        depois = std::upper_bound(depois, inicios_.cend(), achado);
        const int posicao = int(depois - inicios_.cbegin()) - 1;
        if (todas(posicao)) encontrados.push_back(posicao);
        achado = busca.indexIn(texto_, *depois);
    }
    return encontrados;
}
