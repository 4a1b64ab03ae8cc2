/*
 * Turns each input into a receipt: its bytes choose the width, the printer configuration, one of
 * two IComprovante implementations, and then the layout calls with their arguments. Both
 * implementations go through the same imprimir(), which calls initialize() first and getBytes()
 * last.
 */
#include <fuzzer/FuzzedDataProvider.h>

#include <QString>
#include <cstdint>
#include <memory>

#include "pkg_comprovante_impresso/comprovante.h"
#include "pkg_comprovante_impresso/comprovante_imagem.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/fuzz/fuzz_application.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzApplication::start();
    return 0;
}

namespace {

QString texto(FuzzedDataProvider& input) {
    return QString::fromStdString(input.ConsumeRandomLengthString(200));
}

// One receipt as the documents write it: a line width and a printer mode, then a run of
// layout calls with texts from storage or from outside (names, notes, keys). Refusals are
// AppExceptions; anything else escaping is a fault.
void imprimir(IComprovante& comprovante, FuzzedDataProvider& input) {
    comprovante.initialize();
    // Each round takes at least one byte, so the loop ends. Once the input runs out the provider
    // gives the lowest value of a range, false and empty texts: with one byte left, the alignment
    // takes it and the round ends as text() with an empty text.
    while (input.remaining_bytes() > 0) {
        TextoOpcoes opcoes;
        opcoes.alignment = ComprovanteAlignment(input.ConsumeIntegralInRange(0, 2));
        opcoes.bold = input.ConsumeBool();
        opcoes.dobroAltura = input.ConsumeBool();
        opcoes.dobroLargura = input.ConsumeBool();
        // The try is inside the loop, so a refused call does not end the receipt and later calls
        // meet the state it left.
        try {
            switch (input.ConsumeIntegralInRange(0, 8)) {
            case 0: comprovante.text(texto(input), opcoes); break;
            case 1: {
                // Read in a statement of its own, because C++ does not fix the order in which
                // arguments are evaluated and the same input must give the same two texts.
                const QString left = texto(input);
                comprovante.textLeftAndRight(left, texto(input), opcoes);
                break;
            }
            case 2: comprovante.hr(texto(input)); break;
            case 3: comprovante.line(input.ConsumeIntegralInRange(-2, 5)); break;
            case 4: comprovante.cut(); break;
            case 5: comprovante.qrCode(texto(input), input.ConsumeFloatingPointInRange(0.0, 600.0)); break;
            case 6: comprovante.barCode128(texto(input)); break;
            case 7: {
                const QString legenda = texto(input);
                const std::string imagem = input.ConsumeRandomLengthString(4096);
                comprovante.addImage(QByteArray(imagem.data(), qsizetype(imagem.size())), legenda);
                break;
            }
            case 8: comprovante.clear(); break;
            }
        } catch (const AppException&) {
        }
    }
    // Outside the try: here even an AppException escapes and ends the run.
    comprovante.getBytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const int colunas = input.ConsumeIntegralInRange(16, 64);
    const ImpressoraConfig config(input.ConsumeIntegralInRange(0, 8));
    std::unique_ptr<IComprovante> comprovante;
    if (input.ConsumeBool()) {
        comprovante = std::make_unique<Comprovante>(colunas, config);
    } else {
        comprovante = std::make_unique<ComprovanteImagem>(colunas, config);
    }
    imprimir(*comprovante, input);
    return 0;
}
