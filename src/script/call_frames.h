// What a call being made holds while its arguments are read and its function runs: the view of the
// arguments, and for a user function the values bound to its parameters. Frames stay made and are taken
// again by the next call at the same depth, so that a call in a loop makes and destroys nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "script/script_value.h"
#include "script/tokens.h"

namespace tavrix {

// One parameter's argument: a value of its own, or for a BYREF parameter a reference to the caller's.
struct ParameterBinding {
    ScriptValue value;
    // The array a BYREF element lives in, kept alive until the call returns.
    std::shared_ptr<ScriptArray> elementsKeptAlive;
};

struct CallFrame {
    TokenList arguments;
    std::vector<ParameterBinding> bindings;  // the first `bound` are this call's
    std::size_t bound = 0;

    ParameterBinding& Bind() {
        if (bound == bindings.size()) bindings.emplace_back();
        return bindings[bound++];
    }
};

class CallFrames {
  public:
    // The frame of one call, given back when the lease ends: what the call kept alive is released then.
    class Lease {
      public:
        Lease(CallFrames& frames, CallFrame& frame) : frames_(frames), frame_(frame) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() {
            for (std::size_t i = 0; i < frame_.bound; ++i) frame_.bindings[i].elementsKeptAlive.reset();
            frame_.bound = 0;
            --frames_.inUse_;
        }
        CallFrame& operator*() const { return frame_; }
        CallFrame* operator->() const { return &frame_; }

      private:
        CallFrames& frames_;
        CallFrame& frame_;
    };

    // Calls nest while arguments are read and functions run, so frames are taken and given back in turn.
    Lease Take() {
        if (inUse_ == frames_.size()) frames_.push_back(std::make_unique<CallFrame>());
        return Lease(*this, *frames_[inUse_++]);
    }

  private:
    std::vector<std::unique_ptr<CallFrame>> frames_;  // their places stay while deeper calls add frames
    std::size_t inUse_ = 0;
};

}  // namespace tavrix
