/*
 * Holds one unowned, process-wide SDK pointer; nested bindings must end in reverse order of
 * creation.
 */
#include "src/core/AnalyticsSdk.h"

namespace Brimvale {
namespace {
AnalyticsSdk* bound = nullptr;
}

AnalyticsSdk::Binding::Binding(AnalyticsSdk& sdk) : _previous(bound) {
    bound = &sdk;
}

AnalyticsSdk::Binding::~Binding() {
    bound = _previous;
}

AnalyticsSdk* AnalyticsSdk::Bound() {
    return bound;
}

}  // namespace Brimvale
