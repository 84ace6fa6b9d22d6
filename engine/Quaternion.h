#pragma once

#include <cmath>

#include "engine/Vector3.h"

namespace engine {

/// A rotation as a unit quaternion (x, y, z imaginary, w real). Angles are in degrees; Euler
/// angles apply z first, then x, then y (roll, pitch, yaw), so a yaw turns about the world's up.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    friend bool operator==(const Quaternion&, const Quaternion&) = default;

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    /// The rotation of `degrees` about `axis` (any length but zero; zero gives the identity).
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        const Vector3 n = axis.Normalized();
        if (n == Vector3{}) return Identity();
        const float half = degrees * kDegToRad * 0.5f;
        const float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }
    /// The rotation by Euler angles in degrees (see the type's comment for the order).
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees) {
        return AngleAxis(yDegrees, Vector3::Up()) * AngleAxis(xDegrees, Vector3::Right()) *
               AngleAxis(zDegrees, Vector3::Forward());
    }
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

    /// The rotation by b, then by a (the right operand rotates first).
    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    /// The vector v rotated.
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        // v + 2w(u × v) + 2u × (u × v), with u the imaginary part.
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    /// The opposite rotation (the conjugate, for a unit quaternion).
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    /// The same rotation scaled back to unit length; the identity for a zero quaternion.
    Quaternion Normalized() const {
        const float m = std::sqrt(x * x + y * y + z * z + w * w);
        return m > 1e-6f ? Quaternion{x / m, y / m, z / m, w / m} : Identity();
    }
    /// The Euler angles in degrees, each in [0, 360), inverse of Euler().
    Vector3 EulerAngles() const {
        // Rows of the rotation matrix give pitch, then yaw and roll.
        const float sinPitch = 2.0f * (w * x - y * z);
        float pitch, yaw, roll;
        if (std::fabs(sinPitch) >= 0.99999f) {
            // Gimbal lock: yaw and roll turn about the same axis; put it all in yaw.
            pitch = std::copysign(90.0f, sinPitch);
            yaw = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg;
            roll = 0.0f;
        } else {
            pitch = std::asin(sinPitch) * kRadToDeg;
            yaw = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
            roll = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
        }
        return {Wrap360(pitch), Wrap360(yaw), Wrap360(roll)};
    }

    static constexpr float kDegToRad = 3.14159265358979f / 180.0f;
    static constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

private:
    static float Wrap360(float degrees) {
        float r = std::fmod(degrees, 360.0f);
        if (r < 0.0f) r += 360.0f;
        return r >= 360.0f ? 0.0f : r;
    }
};

}  // namespace engine
