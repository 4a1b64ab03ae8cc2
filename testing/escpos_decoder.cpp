/*
 * Turns a printer job back into events by reading it byte by byte, with one branch for each known
 * command. Text gathers in linha until a line feed, and picture bands gather in a Raster until
 * something other than a band or line spacing follows. Both are flushed at the end of the job. A
 * PNG job skips this loop and gives a single picture event. The other public methods decode the
 * job afresh and filter or draw the events, so decoding errors reach their callers.
 */
#include "testing/escpos_decoder.h"

#include <QPainter>
#include <stdexcept>

namespace escpos_decoder_impl {

// Compares the first four bytes of the PNG signature; the explicit length keeps the array to those
// bytes.
bool ehPng(const QByteArray& job) { return job.startsWith(QByteArray("\x89PNG", 4)); }

// Stacks the bands of one picture: each band is `colunas` columns of 24 dots, 3 bytes a column,
// the top dot in the most significant bit.
class Raster {
public:
    void banda(const QByteArray& dados, int colunas) {
        bandas_.append({dados, colunas});
    }
    bool vazio() const { return bandas_.isEmpty(); }
    // The widest band sets the width, and narrower ones leave white at their right. Each band adds
    // 24 rows. In the second band (i = 1), the lowest bit of a column's third byte lands on row 24
    // + 16 + 7 = 47.
    QImage imagem() const {
        int largura = 0;
        for (const auto& b : bandas_) largura = std::max(largura, b.colunas);
        QImage img(largura, int(bandas_.size()) * 24, QImage::Format_RGB32);
        img.fill(Qt::white);
        for (int i = 0; i < bandas_.size(); ++i) {
            const auto& b = bandas_[i];
            for (int x = 0; x < b.colunas; ++x) {
                for (int k = 0; k < 3; ++k) {
                    const auto byte = static_cast<unsigned char>(b.dados[x * 3 + k]);
                    for (int bit = 0; bit < 8; ++bit)
                        if (byte & (0x80 >> bit)) img.setPixel(x, i * 24 + k * 8 + bit, qRgb(0, 0, 0));
                }
            }
        }
        return img;
    }

private:
    struct Banda {
        QByteArray dados;
        int colunas;
    };
    QList<Banda> bandas_;
};

}  // namespace escpos_decoder_impl

QList<EscPosEvent> EscPosDecoder::decode(const QByteArray& job) {
    using namespace escpos_decoder_impl;
    using Tipo = EscPosEvent::Tipo;
    QList<EscPosEvent> eventos;
    if (ehPng(job)) {
        eventos.append({Tipo::imagem, {}, 0, QImage::fromData(job, "PNG"), {}});
        return eventos;
    }
    // Checked read: a command cut off before one of its parameters raises an error instead of
    // reading past the end of the job.
    const auto u = [&job](qsizetype i) {
        if (i >= job.size()) throw std::runtime_error("job ends inside a command");
        return static_cast<unsigned char>(job[i]);
    };
    Raster raster;
    QByteArray linha;
    bool linhaAberta = false;
    // Called before an event is added, so that a finished picture keeps its place in the order. It
    // does nothing when no band is waiting.
    const auto fecharImagem = [&] {
        if (raster.vazio()) return;
        eventos.append({Tipo::imagem, {}, 0, raster.imagem(), {}});
        raster = Raster();
    };
    qsizetype i = 0;
    while (i < job.size()) {
        const unsigned char c = u(i);
        if (c == 27) {
            const unsigned char cmd = u(i + 1);
            if (cmd == '@') {
                fecharImagem();
                eventos.append({Tipo::inicializar, {}, 0, {}, job.mid(i, 2)});
                i += 2;
            } else if (cmd == '!') {
                fecharImagem();
                eventos.append({Tipo::fonte, {}, u(i + 2), {}, job.mid(i, 3)});
                i += 3;
            } else if (cmd == '3') {
                // Spacing commands leave the picture open; closing it here would split one picture
                // into strips of 24 rows.
                i += 3;  // line spacing before a band
            } else if (cmd == '2') {
                i += 2;  // default line spacing after a band
            } else if (cmd == '*') {
                // The column count comes low byte first: bytes 128 and 2 give 128 + 2 × 256 = 640
                // columns, so 1920 data bytes must follow.
                const int colunas = u(i + 3) | (u(i + 4) << 8);
                const qsizetype inicio = i + 5;
                if (inicio + colunas * 3 > job.size()) throw std::runtime_error("band shorter than announced");
                raster.banda(job.mid(inicio, colunas * 3), colunas);
                i = inicio + colunas * 3;
                // This feed is skipped because it would otherwise close the picture and add an
                // empty text line between two bands. With text still open it is kept, since it
                // ends that line.
                if (i < job.size() && u(i) == 10 && !linhaAberta) ++i;  // the feed after a band
            } else if (cmd == 'm') {
                fecharImagem();
                eventos.append({Tipo::corte, {}, 0, {}, job.mid(i, 2)});
                i += 2;
            } else if (cmd == 'p' || cmd == 'v') {
                fecharImagem();
                // ESC p m t1 t2 (or shorter vendor forms): the rest of the job is the command.
                const qsizetype fim = std::min<qsizetype>(i + 5, job.size());
                // Takes five bytes at most, or fewer when the job ends sooner; bytes after the
                // fifth are decoded as usual.
                eventos.append({Tipo::gaveta, {}, 0, {}, job.mid(i, fim - i)});
                i = fim;
            } else {
                throw std::runtime_error("unknown ESC command " + std::to_string(cmd));
            }
        } else if (c == 29 && u(i + 1) == 'V') {
            // Only 29 followed by V gets here. Any other command starting with 29 falls through to
            // the control byte error.
            fecharImagem();
            eventos.append({Tipo::corte, {}, 0, {}, job.mid(i, 3)});
            i += 3;
        } else if (c == 0) {
            fecharImagem();
            eventos.append({Tipo::corte, {}, 0, {}, job.mid(i, 1)});
            i += 1;
        } else if (c == 10) {
            // Bytes 0 and 10 must be tested before the general control byte branch, which would
            // reject them.
            fecharImagem();
            eventos.append({Tipo::linha, QString::fromUtf8(linha), 0, {}, {}});
            linha.clear();
            linhaAberta = false;
            ++i;
        } else if (c < 0x20 || c == 0x7f) {
            // Any other control byte would be a command to a real printer.
            throw std::runtime_error("control byte " + std::to_string(c) + " inside a text");
        } else {
            fecharImagem();
            // Bytes are collected raw and converted when the line ends, so a UTF-8 character of
            // several bytes is never converted in pieces.
            linha.append(char(c));
            linhaAberta = true;
            ++i;
        }
    }
    fecharImagem();
    // Text without a final line feed still counts as a line; linhaAberta tells it from a job that
    // ended cleanly.
    if (linhaAberta) eventos.append({Tipo::linha, QString::fromUtf8(linha), 0, {}, {}});
    return eventos;
}

QStringList EscPosDecoder::linhas(const QByteArray& job) {
    QStringList out;
    for (const EscPosEvent& e : decode(job))
        if (e.tipo == EscPosEvent::Tipo::linha) out.append(e.texto);
    return out;
}

QList<QImage> EscPosDecoder::imagens(const QByteArray& job) {
    QList<QImage> out;
    for (const EscPosEvent& e : decode(job))
        if (e.tipo == EscPosEvent::Tipo::imagem) out.append(e.imagem);
    return out;
}

// Goes through the events twice, first to measure the paper and then to draw. The height added for
// each kind of event must be the same in both passes, or the drawing is cut off or leaves a gap.
// Two lines, a picture 48 high and one cut need 10 + 44 + 48 + 12 = 114, plus 10 below.
QImage EscPosDecoder::comoImagem(const QByteArray& job) {
    const QList<EscPosEvent> eventos = decode(job);
    if (escpos_decoder_impl::ehPng(job)) return eventos.first().imagem;
    constexpr int kLargura = 600;
    constexpr int kLinha = 22;
    int altura = 10;
    for (const EscPosEvent& e : eventos) {
        if (e.tipo == EscPosEvent::Tipo::linha) altura += kLinha;
        if (e.tipo == EscPosEvent::Tipo::imagem) altura += e.imagem.height();
        if (e.tipo == EscPosEvent::Tipo::corte) altura += 12;
    }
    QImage papel(kLargura, altura + 10, QImage::Format_RGB32);
    papel.fill(Qt::white);
    QPainter p(&papel);
    QFont fonte(QStringLiteral("Liberation Mono"));
    fonte.setPixelSize(16);
    p.setFont(fonte);
    int y = 10;
    int modo = 0;
    for (const EscPosEvent& e : eventos) {
        switch (e.tipo) {
            case EscPosEvent::Tipo::fonte:
                modo = e.fonte;
                break;
            case EscPosEvent::Tipo::linha: {
                QFont f = fonte;
                // Bit 8 of the mode byte selects bold: 8 and 24 are bold, 16 is not. The mode
                // lasts until the next font event.
                f.setBold(modo & 8);
                p.setFont(f);
                p.drawText(4, y + 16, e.texto);
                y += kLinha;
                break;
            }
            case EscPosEvent::Tipo::imagem:
                p.drawImage(4, y, e.imagem);
                y += e.imagem.height();
                break;
            case EscPosEvent::Tipo::corte:
                p.setPen(Qt::DashLine);
                p.drawLine(0, y + 6, kLargura, y + 6);
                p.setPen(Qt::SolidLine);
                y += 12;
                break;
            default:
                break;
        }
    }
    return papel;
}
