package quorva;

import java.lang.invoke.MethodType;
import java.lang.reflect.Executable;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.util.Arrays;
import java.util.Comparator;
import java.util.stream.IntStream;
import java.util.stream.Stream;

/** Finds and uses the host's public members by name for the native side, to which all operations look alike. */
final class Reflection {
  static Object call(Object target, String method, Object[] arguments) throws Throwable {
    return invoke(target.getClass(), target, method, arguments);
  }

  static Object callStatic(Object className, String method, Object[] arguments) throws Throwable {
    return invoke(load(className), null, method, arguments);
  }

  static Object getStatic(Object className, String field, Object[] unused) throws Throwable {
    return load(className).getField(field).get(null);
  }

  static Object construct(Object className, String unused, Object[] arguments) throws Throwable {
    try {
      return choose(Arrays.stream(load(className).getConstructors()), className + ".<init>", arguments)
          .newInstance(arguments);
    } catch (InvocationTargetException wrapper) {
      throw wrapper.getCause();
    }
  }

  static Object implement(Object interfaceName, String unused, Object[] function) throws Throwable {
    Class<?> type = load(interfaceName);
    NativeHandler handler = new NativeHandler((Long) function[0]);
    Object proxy = Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, handler);
    handler.takeOwnership();
    return proxy;
  }

  private static Class<?> load(Object name) throws ClassNotFoundException {
    return Class.forName((String) name);
  }

  private static Object invoke(Class<?> type, Object target, String name, Object[] arguments) throws Throwable {
    Stream<Method> overloads = Arrays.stream(type.getMethods()).filter(method -> method.getName().equals(name));
    try {
      return choose(overloads, type.getName() + "." + name, arguments).invoke(target, arguments);
    } catch (InvocationTargetException wrapper) {
      throw wrapper.getCause();
    }
  }

  /** Of the overloads that take the arguments, the one with the fewest parameters typed as a mere Object. */
  private static <T extends Executable> T choose(Stream<T> overloads, String name, Object[] arguments)
      throws NoSuchMethodException {
    T chosen = overloads.filter(overload -> accepts(overload.getParameterTypes(), arguments))
        .min(Comparator.comparingLong(Reflection::vagueness))
        .orElseThrow(() -> new NoSuchMethodException(name + " with " + arguments.length + " such arguments"));
    chosen.trySetAccessible(); // The method is public, but its class need not be.
    return chosen;
  }

  private static boolean accepts(Class<?>[] parameters, Object[] arguments) {
    return parameters.length == arguments.length
        && IntStream.range(0, parameters.length).allMatch(index -> accepts(parameters[index], arguments[index]));
  }

  private static boolean accepts(Class<?> parameter, Object argument) {
    Class<?> boxed = MethodType.methodType(parameter).wrap().returnType();
    return argument == null ? !parameter.isPrimitive() : boxed.isInstance(argument);
  }

  private static long vagueness(Executable overload) {
    return Arrays.stream(overload.getParameterTypes()).filter(type -> type == Object.class).count();
  }

  private Reflection() {}
}
