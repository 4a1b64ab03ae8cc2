#include "app/modules/pdv/submodules/venda/repositories/textos_repetidos_da_leitura.h"

TextosRepetidosDaLeitura::TextosRepetidosDaLeitura() : semente_(QHashSeed::globalSeed()) {}

QString TextosRepetidosDaLeitura::guardar(QByteArrayView utf8, quint64 h) {
    QString texto = QString::fromUtf8(utf8);
    if (qsizetype(guardados_.size()) >= kMaximo) return texto;
    // At most half the places are taken, so a look-up mostly meets its text or a free place at once.
    if ((guardados_.size() + 1) * 2 > lugares_.size()) crescer();
    const std::size_t mascara = lugares_.size() - 1;
    std::size_t l = std::size_t(h) & mascara;
    while (lugares_[l].texto >= 0) l = (l + 1) & mascara;
    lugares_[l] = Lugar{marca(h), qint32(guardados_.size())};
    guardados_.push_back(Guardado{qsizetype(bytes_.size()), utf8.size(), texto});
    bytes_.append(utf8.data(), std::size_t(utf8.size()));
    return texto;
}

void TextosRepetidosDaLeitura::crescer() {
    lugares_.assign(lugares_.empty() ? 64 : lugares_.size() * 2, Lugar{});
    const std::size_t mascara = lugares_.size() - 1;
    for (std::size_t i = 0; i < guardados_.size(); ++i) {
        const Guardado& g = guardados_[i];
        const quint64 h = hash(QByteArrayView(bytes_.data() + g.inicio, g.tamanho));
        std::size_t l = std::size_t(h) & mascara;
        while (lugares_[l].texto >= 0) l = (l + 1) & mascara;
        lugares_[l] = Lugar{marca(h), qint32(i)};
    }
}
