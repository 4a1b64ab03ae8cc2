/*
 * Turns a barcode into the canned answer of the product lookup. resposta() compares the code with
 * the header's constants and builds a LoopbackResponse, usually a 200 with JSON. Most variants
 * start from one of two base products and change a single field, while the fault cases change how
 * the response is sent. The photo and the answer carrying it are made once and shared, and a
 * barcode that matches nothing gets an empty object.
 */
#include "testing/stand_ins/oskel_api/produto_consulta_catalogo.h"

#include <QImage>
#include <QPainter>
#include <nlohmann/json.hpp>

#include "testing/png_bytes.h"

namespace produto_consulta_catalogo {
namespace {

using json = nlohmann::ordered_json;

LoopbackResponse jsonAnswer(const json& body) { return LoopbackResponse::of(200, QByteArray::fromStdString(body.dump())); }

// A picture as a shop's product photo is: 800x600 and not trivially compressible, so it
// travels as some tens of KB of PNG.
QByteArray desenharFoto() {
    // QImage leaves its pixels uninitialised; the gradient below covers the whole rectangle, so
    // none stays undefined.
    QImage imagem(800, 600, QImage::Format_RGB32);
    QPainter pintor(&imagem);
    QLinearGradient fundo(0, 0, 800, 600);
    fundo.setColorAt(0, QColor(250, 240, 210));
    fundo.setColorAt(1, QColor(200, 120, 60));
    pintor.fillRect(imagem.rect(), fundo);
    pintor.setBrush(QColor(240, 240, 245));
    pintor.drawRoundedRect(250, 120, 300, 380, 40, 40);
    // The painter has to be finished before the loop reads and writes the pixels directly.
    pintor.end();
    // A fixed seed gives the same noise on every run. The quint32 product wraps modulo 2^32, which
    // is well defined for unsigned values.
    quint32 semente = 12345;
    for (int y = 0; y < 600; y += 4)
        for (int x = 0; x < 800; x += 4) {
            // One pixel in each 4x4 block is changed, 200 by 150 or 30,000 in all.
            semente = semente * 1103515245u + 12345u;
            const QRgb cor = imagem.pixel(x, y);
            // The remainder is 0 to 11, so the noise is -6 to 5. The first step makes `semente`
            // 3554416254, whose upper half is 54236; modulo 12 that is 8, so 2 is added to each
            // channel. The cast comes before the subtraction because an unsigned result could not
            // go below zero.
            const int ruido = int((semente >> 16) % 12) - 6;
            imagem.setPixel(x, y, qRgb(qBound(0, qRed(cor) + ruido, 255), qBound(0, qGreen(cor) + ruido, 255),
                                       qBound(0, qBlue(cor) + ruido, 255)));
        }
    return pngBytes(imagem);
}

// Numbers and texts are mixed on purpose of the case: `p_red_aliq_ibs` is the number 0 and
// `p_red_aliq_cbs` the text "0", so a reader has to accept both. `ex_tipi` and `cbenef` are
// present but empty, which is not the same as absent.
json leiteCondensado() {
    return {{"descricao", "Leite condensado 395g"},
            {"unidade", "un"},
            {"numero_casas_decimais", 0},
            {"grupo", "Mercearia"},
            {"subgrupo", "Doces"},
            {"ncm", "04029900"},
            {"ex_tipi", ""},
            {"cest", "1702000"},
            {"cst_pis_cofins", "01"},
            {"cod_class_trib_ibs_cbs", "000001"},
            {"p_red_aliq_ibs", 0},
            {"p_aliq_cbs", 0.9},
            {"p_red_aliq_cbs", "0"},
            {"foto", ProdutoConsultaCatalogo::foto().toBase64().toStdString()},
            {"icms_fcp_uf",
             {{"csosn", "102"},
              {"p_red_bc", "0"},
              {"p_aliq", "0"},
              {"cbenef", ""},
              {"p_ibs_uf", 0.1},
              {"data_hora_conferencia", "2024-05-10 14:03:00"}}}};
}

// Its answer is made once: its photo's Base64 is most of it.
const LoopbackResponse& respostaLeiteCondensado() {
    // Built on the first call, which C++ makes safe across threads. Callers that need a variant
    // copy it first.
    static const LoopbackResponse resposta = jsonAnswer(leiteCondensado());
    return resposta;
}

// The base of most variants: `subgrupo` is null, and there is no `foto` or `icms_fcp_uf`. Each
// call returns a new value, so changing one leaves the others alone.
json sabonete() {
    return {{"descricao", "Sabonete 90g"},  {"unidade", "UN"},   {"numero_casas_decimais", 0}, {"grupo", "Higiene"},
            {"subgrupo", nullptr},          {"ncm", "34011190"}, {"cst_pis_cofins", "01"}};
}

json comIcms(json base, json icms) {
    base["icms_fcp_uf"] = std::move(icms);
    return base;
}

}  // namespace
}  // namespace produto_consulta_catalogo

QByteArray ProdutoConsultaCatalogo::token() {
    // The text has 40 characters: six copies would stop at 240, so seven make 280 and the cut
    // leaves 244.
    return QByteArray("cHJvZHV0by1jb25zdWx0YS1zYW5kYm94LXRva2Vu").repeated(7).left(244);
}

const QByteArray& ProdutoConsultaCatalogo::foto() {
    // Drawn on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QByteArray bytes = produto_consulta_catalogo::desenharFoto();
    return bytes;
}

LoopbackResponse ProdutoConsultaCatalogo::resposta(const QString& codigoBarras) {
    using namespace produto_consulta_catalogo;
    const QByteArray codigo = codigoBarras.toUtf8();
    if (codigo == kComFoto) return respostaLeiteCondensado();
    // The only answer wrapped in "data", with its rates as texts where the first product has some
    // as numbers.
    if (codigo == kCsosn500SemFoto)
        return jsonAnswer({{"data",
                            {{"descricao", "Refrigerante cola 2L"},
                             {"unidade", "FD"},
                             {"numero_casas_decimais", 0},
                             {"grupo", "Bebidas"},
                             {"subgrupo", "Refrigerantes"},
                             {"ncm", "22021000"},
                             {"cest", "0300700"},
                             {"cst_pis_cofins", "49"},
                             {"cod_class_trib_ibs_cbs", "000001"},
                             {"p_red_aliq_ibs", "10"},
                             {"p_aliq_cbs", "0.9"},
                             {"icms_fcp_uf",
                              {{"csosn", "500"},
                               {"p_red_bc", "10.5"},
                               {"p_aliq", "18"},
                               {"cbenef", "SP070001"},
                               {"p_ibs_uf", "0.1"},
                               {"data_hora_conferencia", "2024-05-10T17:03:00Z"}}}}}});
    if (codigo == kAliquotaIlegivel)
        return jsonAnswer({{"descricao", "Banana prata kg"},
                           {"unidade", "KG"},
                           {"numero_casas_decimais", 3},
                           {"grupo", "Hortifruti"},
                           {"icms_fcp_uf", {{"csosn", "102"}, {"p_ibs_uf", "abc"}, {"data_hora_conferencia", nullptr}}}});
    if (codigo == kSemIcms) return jsonAnswer(sabonete());
    if (codigo == kCsosnDesconhecido) return jsonAnswer(comIcms(sabonete(), {{"csosn", "101"}}));
    if (codigo == kCstDesconhecido) {
        json resposta = sabonete();
        resposta["cst_pis_cofins"] = "70";
        return jsonAnswer(resposta);
    }
    // `p_red_bc` is the number 10 beside the text "18", so only its JSON type sets it apart from
    // the accepted texts.
    if (codigo == kReducaoNumerica) return jsonAnswer(comIcms(sabonete(), {{"csosn", "500"}, {"p_red_bc", 10}, {"p_aliq", "18"}}));
    if (codigo == kSemUnidade) {
        json resposta = sabonete();
        // Here the key is absent; kDescricaoNula below keeps its key with a null value.
        resposta.erase("unidade");
        return jsonAnswer(resposta);
    }
    if (codigo == kDescricaoNula) {
        json resposta = sabonete();
        resposta["descricao"] = nullptr;
        return jsonAnswer(resposta);
    }
    // Sets one top-level key, adding it if the base lacks it, as with `p_aliq_cbs`. A rate inside
    // `icms_fcp_uf` goes through comIcms instead.
    const auto foraDaFaixa = [](const char* chave, json valor) {
        json resposta = sabonete();
        resposta[chave] = std::move(valor);
        return jsonAnswer(resposta);
    };
    if (codigo == kCasasDecimaisNegativas) return foraDaFaixa("numero_casas_decimais", -3);
    // The largest 32-bit signed integer: it still fits an int, so a reader has to check the range
    // and not just the conversion.
    if (codigo == kCasasDecimaisEnormes) return foraDaFaixa("numero_casas_decimais", 2147483647);
    if (codigo == kNcmCurto) return foraDaFaixa("ncm", "0402990");
    if (codigo == kAliquotaAcimaDe100) return jsonAnswer(comIcms(sabonete(), {{"csosn", "102"}, {"p_aliq", "150"}}));
    if (codigo == kAliquotaNegativa) return foraDaFaixa("p_aliq_cbs", -1);
    if (codigo == kComCaracteresDeCaminho)
        return jsonAnswer({{"descricao", "Segmento único"}, {"unidade", "UN"}, {"numero_casas_decimais", 0}, {"grupo", "Geral"}});
    // The status is the barcode's ending: "7890000000" and 204 make kStatus204. A new status
    // constant needs its number in this list, or its barcode falls through to {}. A 204 carries no
    // body.
    for (const int status : {204, 401, 403, 404, 426, 500})
        if (codigo == QByteArray("7890000000") + QByteArray::number(status))
            return LoopbackResponse::of(status, status == 204 ? QByteArray() : QByteArray(R"({"message":"Falha simulada."})"));
    if (codigo == kFecharSemResposta) {
        LoopbackResponse fechada;
        fechada.closeWithoutAnswer = true;
        return fechada;
    }
    if (codigo == kCortada) {
        LoopbackResponse cortada = respostaLeiteCondensado();
        // The cut is counted from the body's size, so it follows the photo if that changes. It is
        // set on a copy, which leaves the shared answer whole.
        cortada.dropAfterBytes = int(cortada.body.size() / 2);
        return cortada;
    }
    if (codigo == kGotejada) {
        // The small product keeps this bearable: its 142 bytes at 20 ms each take just under 3
        // seconds.
        LoopbackResponse gotejada = jsonAnswer(sabonete());
        gotejada.trickleMs = kGotejoMs;
        return gotejada;
    }
    if (codigo == kEnorme) {
        LoopbackResponse enorme;
        // Only a size is set, 104,857,600 bytes; no such body is built here.
        enorme.generatedBodyBytes = qint64(100) * 1024 * 1024;
        return enorme;
    }
    if (codigo == kAtrasada) {
        json maior = leiteCondensado();
        // The different description lets a test tell this late answer from the one for kComFoto.
        maior["descricao"] = "Leite condensado 790g";
        LoopbackResponse atrasada = jsonAnswer(maior);
        atrasada.delayMs = kAtrasoMs;
        return atrasada;
    }
    // An explicit empty object, since a default json would be written as null.
    return jsonAnswer(json::object());
}
