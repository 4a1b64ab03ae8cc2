#pragma once

#include <QCoroTask>
#include <exception>
#include <functional>

class StepStore;

// What the fiscal-document steps share: reading the failure behind an issue's wrapper, starting
// the unfinished steps again after a repair, and sharing a rejected document's XML.
class StepNotaFiscalHelper {
public:
    // The failure a repair reads: an issue failure's cause, any other failure itself.
    static std::exception_ptr desembrulhar(std::exception_ptr erro);

    // The failure as `E`, or null; the object lives as long as `erro` does.
    template <typename E>
    static const E* como(const std::exception_ptr& erro) {
        if (!erro) return nullptr;
        try {
            std::rethrow_exception(erro);
        } catch (const E& e) {
            return &e;
        } catch (...) {
            return nullptr;
        }
    }

    // Runs the steps that did not succeed yet, from `step`, once the current run has ended.
    static void retomar(StepStore& step);

    // Hands the XML a rejection carries to the share dialog; nothing for another failure.
    static QCoro::Task<> compartilharXml(std::exception_ptr erro);
};
