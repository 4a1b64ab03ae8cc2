#pragma once

#include <QByteArray>
#include <QString>

#include "pkg_comprovante_impresso/comprovante_alignment.h"
#include "pkg_comprovante_impresso/impressora_config.h"

// How one call of `text` prints. `lineBreak` is accepted from callers and changes nothing.
struct TextoOpcoes {
    ComprovanteAlignment alignment = ComprovanteAlignment::left;
    bool bold = false;
    bool dobroAltura = false;
    bool dobroLargura = false;
    bool lineBreak = true;
};

// The layout builder every receipt document writes through: printer commands for text-mode
// printers (Comprovante) or one drawn picture for payment-terminal printers
// (ComprovanteImagem). Documents call the same operations whichever they got.
class IComprovante {
public:
    virtual ~IComprovante() = default;

    // Starts the output; `clear` drops everything built so far.
    virtual void initialize() = 0;
    virtual void clear() = 0;

    // One or more lines ("\n" separates them), wrapped at the line's width.
    virtual void text(const QString& text, const TextoOpcoes& opcoes = {}) = 0;
    // One line with `left` at its start and `right` at its end; only bold and double height.
    virtual void textLeftAndRight(const QString& left, const QString& right, const TextoOpcoes& opcoes = {}) = 0;
    // A rule across the line made of the first character of `character`.
    virtual void hr(const QString& character = QStringLiteral("-")) = 0;
    virtual void line(int n = 1) = 0;
    // Feeds the paper and cuts it.
    virtual void cut() = 0;

    virtual void qrCode(const QString& dados, double sizeQrCode = 280.0) = 0;
    virtual void barCode128(const QString& texto) = 0;
    // The company logo (an image file's bytes) with `legenda` beside it; bytes that do not
    // decode add nothing.
    virtual void addImage(const QByteArray& imagem, const QString& legenda) = 0;

    // The finished job as the printer receives it.
    virtual QByteArray getBytes() = 0;
    // The command bytes built so far (the picture builder has none).
    virtual const QByteArray& bytes() const = 0;
    virtual const ImpressoraConfig& impressoraConfig() const = 0;
    virtual int numeroColunas() const = 0;
};
