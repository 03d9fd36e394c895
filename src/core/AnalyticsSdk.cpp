#include "src/core/AnalyticsSdk.h"

namespace Brimvale {
namespace {
AnalyticsSdk* bound = nullptr;
}

AnalyticsSdk::Binding::Binding(AnalyticsSdk& sdk) : previous_(bound) {
    bound = &sdk;
}

AnalyticsSdk::Binding::~Binding() {
    bound = previous_;
}

AnalyticsSdk* AnalyticsSdk::Bound() {
    return bound;
}

}  // namespace Brimvale
