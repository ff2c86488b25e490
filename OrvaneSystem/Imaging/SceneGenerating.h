#pragma once
#include "OrvaneCore/Support/AsyncStream.h"

#include <QImage>

#include <exception>
#include <string>
#include <variant>

namespace orvane {

class SceneGeneratorError : public std::exception {
public:
    enum class Kind { unavailable }; // no image generator on this machine

    explicit SceneGeneratorError(Kind kind) : kind_(kind) {}
    Kind kind() const { return kind_; }
    const char* what() const noexcept override { return "scene generation is not available"; }
    friend bool operator==(const SceneGeneratorError& a, const SceneGeneratorError& b) { return a.kind_ == b.kind_; }

private:
    Kind kind_;
};

// One item of a stream of scenes: a painted scene, or the error that ends the stream.
using SceneResult = std::variant<QImage, SceneGeneratorError>;

// Paints background scenes from a few words for the studio.
class SceneGenerating {
public:
    virtual ~SceneGenerating() = default;
    // Whether scenes can be painted on this machine.
    virtual bool isAvailable() = 0;
    // Up to `limit` scenes of the description, each as soon as it is painted; every scene is held
    // until it is taken. Stopping the stream stops the painting.
    virtual AsyncStream<SceneResult> scenes(const std::string& description, int limit) = 0;
};

} // namespace orvane
