#include "app/modules/pdv/submodules/venda/repositories/textos_repetidos_da_leitura.h"

TextosRepetidosDaLeitura::TextosRepetidosDaLeitura() : semente_(QHashSeed::globalSeed()) {}

QString TextosRepetidosDaLeitura::guardar(QByteArrayView utf8, std::size_t h) {
    QString texto = QString::fromUtf8(utf8);
    if (qsizetype(guardados_.size()) >= kMaximo) return texto;
    // At most half the places are taken, so a look-up mostly meets its text or a free place at once.
    if ((guardados_.size() + 1) * 2 > lugares_.lugares()) crescer();
    lugares_.por(h, qint32(guardados_.size()));
    guardados_.push_back(Guardado{qsizetype(bytes_.size()), utf8.size(), texto});
    bytes_.append(utf8.data(), std::size_t(utf8.size()));
    return texto;
}

void TextosRepetidosDaLeitura::crescer() {
    lugares_.esvaziar(lugares_.lugares() == 0 ? 64 : lugares_.lugares() * 2);
    for (std::size_t i = 0; i < guardados_.size(); ++i) {
        const Guardado& g = guardados_[i];
        lugares_.por(hash(QByteArrayView(bytes_.data() + g.inicio, g.tamanho)), qint32(i));
    }
}
